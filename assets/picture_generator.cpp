// Draws the component pictures of the bench and writes them, with the
// resource list that embeds them, into one folder:
//   quendral-picture-generator OUTPUT_DIR
// Slot N of the component pictures becomes pictureN.png; the multimeter's
// face is written as a JPEG (pictureN.jpg) through libjpeg.
//
// Every picture is drawn at the size the bench draws it, so nothing is scaled
// on the bench. Terminal posts sit where the wires of a bench are laid:
//   supply 75 x 110        posts (18, 14) and (57, 14); "∧" red on the left for polarity 0
//   cells 72·n x 34        ends (3, 17) and (72·n - 3, 17); "∧" on the left for polarity 0
//   switch 153 x 80        posts (20, 60) and (133, 60)
//   lamp 153 x 113         posts (28, 97) and (125, 97)
//   resistor 120 x 50      posts (12, 33) and (108, 33)
//   resistance box         posts (18, 16) and (142, 16)
//   rheostat 200 x 70      "左∧" (12, 57), "右∨" (188, 57), slider rod "左∨" (188, 14)
//   motor 110 x 90         posts (30, 80) and (62, 80)
//   meter faces 177 x 165  "∧" (22, 150) red, "∨" (155, 150) black
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

#include "views/meter_geometry.h"
#include "views/picture_layout.h"

namespace {

using quendral::PictureSize;

constexpr double kPi = 3.14159265358979323846;

// Colours shared by the pictures: wood bases, brass collars, red and black post caps, metal parts
// and scale ink.
const QColor kWood(222, 188, 134);
const QColor kWoodEdge(170, 128, 74);
const QColor kBrass(214, 176, 72);
const QColor kBrassDark(150, 112, 30);
const QColor kPostRed(205, 40, 36);
const QColor kPostBlack(40, 40, 44);
const QColor kMetal(196, 200, 206);
const QColor kMetalDark(110, 116, 124);
const QColor kInk(30, 30, 34);

// A size in pixels rather than points keeps the text the same size whatever the screen's
// resolution settings.
QFont font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Transparent pictures start fully clear in premultiplied ARGB, so the bench shows through around
// the shapes; opaque ones start white in RGB32.
QImage canvas(PictureSize size, bool transparent = true) {
    QImage image(size.width, size.height,
                 transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    return image;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A wooden base board.
void board(QPainter& p, QRectF box) {
    // The grain shades from a lighter wood at the top to a darker one at the bottom.
    QLinearGradient grain(box.topLeft(), box.bottomLeft());
    grain.setColorAt(0, kWood.lighter(108));
    grain.setColorAt(1, kWood.darker(106));
    p.setPen(QPen(kWoodEdge, 1.5));
    p.setBrush(grain);
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QPen(QColor(196, 158, 104, 120), 1));
    // Faint grain lines run every 7 pixels, from 6 below the top to 3 above the bottom, inset 8 on
    // each side and dropping 1 pixel across; a 40-high board at y 38 gets lines at 44, 51, 58, 65
    // and 72.
    for (double y = box.top() + 6; y < box.bottom() - 3; y += 7) {
        p.drawLine(QPointF(box.left() + 8, y), QPointF(box.right() - 8, y + 1));
    }
}

// A binding post seen from above: a coloured cap on a brass collar.
void post(QPainter& p, QPointF centre, const QColor& cap, double radius = 6.5) {
    // The brass collar is 2 pixels wider than the cap, so with the default radius of 6.5 the post
    // covers a circle of radius 8.5.
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(kBrass);
    p.drawEllipse(centre, radius + 2, radius + 2);
    // The highlight's centre sits up and to the left of the cap's centre by a third of the radius,
    // so the light seems to come from the top left.
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, cap.lighter(160));
    shine.setColorAt(1, cap);
    p.setPen(QPen(cap.darker(150), 1));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(cap.darker(200), 1.2));
    // A horizontal slot across 90 percent of the cap, from −0.45 to +0.45 of the radius.
    p.drawLine(centre - QPointF(radius * 0.45, 0), centre + QPointF(radius * 0.45, 0));
}

void metalStrip(QPainter& p, QPointF from, QPointF to, double width = 3) {
    p.setPen(QPen(kBrassDark, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& f,
                 const QColor& colour) {
    p.setFont(f);
    p.setPen(colour);
    // The text is centred in a 120 by 40 box around the point, so short labels centre on it in
    // both directions.
    QRectF box(centre.x() - 60, centre.y() - 20, 120, 40);
    p.drawText(box, Qt::AlignCenter, text);
}

// --- Power sources -----------------------------------------------------------

QImage supply(int polarity) {
    QImage image = canvas(quendral::kSupplySize);
    QPainter p(&image);
    smooth(p);
    QRectF body(3, 24, 69, 84);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(72, 110, 160));
    shade.setColorAt(1, QColor(46, 76, 120));
    p.setPen(QPen(QColor(28, 44, 72), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(body, 6, 6);
    // The top where the posts stand.
    p.setBrush(QColor(60, 92, 138));
    p.drawRoundedRect(QRectF(6, 4, 63, 24), 5, 5);
    const QPointF left(18, 14), right(57, 14);
    // Polarity 0 puts the red cap and the "+" on the left post at (18, 14); polarity 1 swaps the
    // colours and signs, but the posts stay where they are.
    post(p, left, polarity == 0 ? kPostRed : kPostBlack);
    post(p, right, polarity == 0 ? kPostBlack : kPostRed);
    centredText(p, QPointF(left.x(), 33), polarity == 0 ? "+" : "−", font(11, true), Qt::white);
    centredText(p, QPointF(right.x(), 33), polarity == 0 ? "−" : "+", font(11, true), Qt::white);
    // A display and a knob on the front.
    p.setPen(QPen(QColor(20, 30, 20), 1));
    p.setBrush(QColor(40, 70, 46));
    p.drawRoundedRect(QRectF(13, 44, 49, 18), 3, 3);
    centredText(p, QPointF(37.5, 53), "DC", font(11, true), QColor(140, 240, 150));
    QRadialGradient knob(QPointF(34, 80), 14);
    knob.setColorAt(0, QColor(230, 230, 230));
    knob.setColorAt(1, QColor(120, 120, 124));
    p.setPen(QPen(QColor(50, 50, 54), 1));
    p.setBrush(knob);
    p.drawEllipse(QPointF(37.5, 82), 10, 10);
    p.setPen(QPen(QColor(50, 50, 54), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(37.5, 82), QPointF(43, 75));
    centredText(p, QPointF(37.5, 100), "电源", QFont("WenQuanYi Micro Hei", 9), Qt::white);
    return image;
}

QImage cells(int count, int polarity) {
    // The width grows with the count at 72 pixels per cell, so four cells make a picture 288
    // pixels wide.
    QImage image = canvas({quendral::kCellSize.width * count, quendral::kCellSize.height});
    QPainter p(&image);
    smooth(p);
    const double width = quendral::kCellSize.width * count;
    // The holder tray.
    p.setPen(QPen(QColor(60, 60, 64), 1.2));
    p.setBrush(QColor(88, 88, 94));
    p.drawRoundedRect(QRectF(1, 3, width - 2, 28), 4, 4);
    for (int i = 0; i < count; ++i) {
        // Each cell takes a 72-pixel slot, with its body spanning x 9 to 65 inside the slot.
        const double left = 72.0 * i;
        // With polarity 0 every cell has its + end on the left.
        const bool plusLeft = polarity == 0;
        QRectF body(left + 9, 7, 56, 20);
        QLinearGradient round(body.topLeft(), body.bottomLeft());
        round.setColorAt(0, QColor(70, 150, 90));
        round.setColorAt(0.35, QColor(130, 210, 150));
        round.setColorAt(1, QColor(30, 90, 50));
        p.setPen(QPen(QColor(20, 60, 30), 1));
        p.setBrush(round);
        p.drawRoundedRect(body, 4, 4);
        // The metal cap at the + end and the flat bottom at the other.
        const double capX = plusLeft ? left + 4 : left + 64;
        p.setPen(QPen(kMetalDark, 1));
        p.setBrush(kMetal);
        p.drawRoundedRect(QRectF(capX, 12, 5, 10), 1.5, 1.5);
        const double bandX = plusLeft ? left + 54 : left + 9;
        p.setBrush(QColor(20, 60, 30));
        p.drawRect(QRectF(bandX, 7, 11, 20));
        centredText(p, QPointF(left + 37, 17), "1.5V", font(9, true), Qt::white);
        centredText(p, QPointF(plusLeft ? left + 18 : left + 56, 17), "+", font(10, true),
                    QColor(255, 240, 120));
    }
    // The holder's end clips: the pack's two terminals.
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(kBrass);
    p.drawRoundedRect(QRectF(0, 10, 5, 14), 1.5, 1.5);
    p.drawRoundedRect(QRectF(width - 5, 10, 5, 14), 1.5, 1.5);
    return image;
}

// --- Switch, lamp, resistors, rheostat, motor -------------------------------

QImage knifeSwitch(bool closed) {
    QImage image = canvas(quendral::kSwitchSize);
    QPainter p(&image);
    smooth(p);
    board(p, QRectF(2, 38, 149, 40));
    const QPointF leftPost(20, 60), rightPost(133, 60);
    const QPointF jaw(44, 52), hinge(112, 52);
    metalStrip(p, leftPost, jaw, 4);
    metalStrip(p, rightPost, hinge, 4);
    // The jaw and the hinge blocks.
    p.setPen(QPen(kMetalDark, 1));
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(jaw.x() - 5, jaw.y() - 8, 10, 12), 2, 2);
    p.drawRoundedRect(QRectF(hinge.x() - 5, hinge.y() - 8, 10, 12), 2, 2);
    post(p, leftPost, kPostBlack);
    post(p, rightPost, kPostBlack);
    // The blade, turning about the hinge.
    const double angle = closed ? 0.0 : 30.0 * kPi / 180.0;
    const double length = hinge.x() - jaw.x() + 10;
    const QPointF tip(hinge.x() - length * std::cos(angle), hinge.y() - length * std::sin(angle));
    // The blade is drawn twice, a wide dark stroke under a thin light one, so that it shows an
    // edge.
    p.setPen(QPen(QColor(90, 96, 104), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hinge, tip);
    p.setPen(QPen(QColor(220, 224, 230), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hinge, tip);
    // The insulated handle at the blade's end.
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(tip, 6.5, 6.5);
    p.setBrush(kMetalDark);
    p.drawEllipse(hinge, 3, 3);
    return image;
}

// The level picks the look: 0, or any value outside 1 to 4, gives cold clear glass; 1 a dim red
// filament; 2 an orange glow fading out at radius 40; 3 a bright glow out to 56 with rays; 4 a
// darkened bulb with a broken filament.
QImage lamp(int level) {
    QImage image = canvas(quendral::kLampSize);
    QPainter p(&image);
    smooth(p);
    board(p, QRectF(6, 80, 141, 31));
    const QPointF leftPost(28, 97), rightPost(125, 97);
    metalStrip(p, leftPost, QPointF(66, 86), 3);
    metalStrip(p, rightPost, QPointF(87, 86), 3);
    post(p, leftPost, kPostBlack);
    post(p, rightPost, kPostBlack);
    const QPointF centre(76.5, 36);
    // Light around a lit bulb.
    if (level == 2 || level == 3) {
        // The glow always fills a circle of radius 56; at level 2 the gradient reaches full
        // transparency at 40, so the outer ring stays clear.
        QRadialGradient glow(centre, level == 3 ? 56 : 40);
        glow.setColorAt(0, QColor(255, 240, 150, level == 3 ? 200 : 120));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 56, 56);
    }
    if (level == 3) {
        p.setPen(QPen(QColor(255, 200, 40), 2, Qt::SolidLine, Qt::RoundCap));
        for (int ray = 0; ray < 10; ++ray) {
            // There are ten rays 36 degrees apart, turned by 0.3 radians. Since y grows downwards,
            // sin(a) > 0.55 marks the rays that would point down into the holder, so the three at
            // about 0.93, 1.56 and 2.19 radians are skipped and seven are drawn.
            const double a = ray * 2 * kPi / 10 + 0.3;
            if (std::sin(a) > 0.55) continue;  // no rays into the holder
            p.drawLine(centre + QPointF(34 * std::cos(a), 34 * std::sin(a)),
                       centre + QPointF(44 * std::cos(a), 44 * std::sin(a)));
        }
    }
    // The holder.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(50, 50, 56));
    p.drawRoundedRect(QRectF(62, 70, 29, 16), 3, 3);
    p.setBrush(kMetal);
    p.drawRect(QRectF(65, 60, 23, 11));
    p.setPen(QPen(kMetalDark, 1));
    // Thread lines run every 3 pixels across the metal cap, at y 62, 65 and 68.
    for (double y = 62; y < 71; y += 3) p.drawLine(QPointF(65, y), QPointF(88, y + 1));
    // The glass.
    QColor glass;
    switch (level) {
        case 1: glass = QColor(250, 225, 205, 200); break;
        case 2: glass = QColor(255, 238, 150, 230); break;
        case 3: glass = QColor(255, 250, 200, 255); break;
        case 4: glass = QColor(120, 110, 100, 220); break;
        default: glass = QColor(228, 236, 244, 210); break;
    }
    // The glass's highlight is offset 8 pixels up and to the left; a broken bulb gets a stronger
    // lightening (130 against 115), so its dark glass still shows a shine.
    QRadialGradient bulb(centre - QPointF(8, 8), 32);
    bulb.setColorAt(0, glass.lighter(level == 4 ? 130 : 115));
    bulb.setColorAt(1, glass);
    QPainterPath shape;
    shape.addEllipse(centre, 25, 25);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(66, 48, 21, 14), 4, 4);
    // The round bulb and its neck are merged into one outline, so a single border runs around
    // both.
    shape = shape.united(neck);
    p.setPen(QPen(level == 4 ? QColor(60, 50, 44) : QColor(140, 150, 164), 1.3));
    p.setBrush(bulb);
    p.drawPath(shape);
    // Filament supports and the filament.
    QColor filament;
    switch (level) {
        case 1: filament = QColor(230, 60, 20); break;
        case 2: filament = QColor(255, 150, 20); break;
        case 3: filament = QColor(255, 255, 230); break;
        default: filament = QColor(80, 80, 86); break;
    }
    p.setPen(QPen(QColor(120, 120, 126), 1.2));
    p.drawLine(QPointF(71, 60), QPointF(68, 36));
    p.drawLine(QPointF(82, 60), QPointF(85, 36));
    // The filament is drawn thicker while it glows, at levels 1 to 3.
    p.setPen(QPen(filament, level >= 1 && level <= 3 ? 2.2 : 1.6));
    if (level == 4) {
        // Broken: two loose ends.
        p.drawLine(QPointF(68, 36), QPointF(73, 31));
        p.drawLine(QPointF(85, 36), QPointF(80, 40));
        // A dark fallen piece of filament lies inside the glass.
        p.setPen(QPen(QColor(40, 34, 30), 1.2));
        p.drawLine(QPointF(60, 20), QPointF(70, 28));
        p.drawLine(QPointF(70, 28), QPointF(66, 36));
    } else {
        QPainterPath coil(QPointF(68, 36));
        for (int i = 0; i < 6; ++i) {
            // Six half-waves cross the 17 pixels between the supports at x 68 and 85: each segment
            // is 17/6 ≈ 2.83 wide, with its control point alternately 6 above and 6 below y 36.
            const double x = 68 + (i + 0.5) * 17.0 / 6;
            coil.quadTo(QPointF(x, i % 2 == 0 ? 30 : 42), QPointF(68 + (i + 1) * 17.0 / 6, 36));
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(coil);
    }
    // A highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from 3 o'clock, so this
    // is a 50-degree arc from 100 to 150 degrees on the glass's upper left.
    p.drawArc(QRectF(centre.x() - 19, centre.y() - 19, 38, 38), 100 * 16, 50 * 16);
    return image;
}

QImage resistor() {
    QImage image = canvas(quendral::kResistorSize);
    QPainter p(&image);
    smooth(p);
    board(p, QRectF(2, 14, 116, 34));
    const QPointF left(12, 33), right(108, 33);
    p.setPen(QPen(kMetalDark, 2));
    p.drawLine(left, QPointF(32, 27));
    p.drawLine(right, QPointF(88, 27));
    QRectF body(30, 19, 60, 16);
    QLinearGradient round(body.topLeft(), body.bottomLeft());
    round.setColorAt(0, QColor(214, 190, 150));
    round.setColorAt(0.4, QColor(240, 224, 190));
    round.setColorAt(1, QColor(170, 146, 106));
    p.setPen(QPen(QColor(130, 104, 70), 1));
    p.setBrush(round);
    p.drawRoundedRect(body, 7, 7);
    const QColor bands[] = {QColor(150, 80, 30), QColor(20, 20, 20), QColor(200, 30, 30),
                            QColor(210, 170, 40)};
    // The four colour bands start at x 40; the step is 8 after each of the first two and 14 after
    // the third, so the bands stand at 40, 48, 56 and 70. The step is chosen by comparing colours,
    // and the third colour occurs only once in the list.
    double x = 40;
    for (const QColor& band : bands) {
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(x, 19.5, 4, 15));
        x += band == bands[2] ? 14 : 8;
    }
    // The posts are drawn last, so they cover the ends of the leads.
    post(p, left, kPostBlack, 5.5);
    post(p, right, kPostBlack, 5.5);
    return image;
}

QImage resistanceBox() {
    QImage image = canvas(quendral::kResistanceBoxSize);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(kWoodEdge, 1.5));
    p.setBrush(kWood.darker(108));
    p.drawRoundedRect(QRectF(1, 1, 158, 98), 6, 6);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(44, 44, 50));
    p.drawRoundedRect(QRectF(7, 7, 146, 86), 4, 4);
    // The red post is on the left and the black one on the right, at the box's terminals (18, 16)
    // and (142, 16).
    post(p, QPointF(18, 16), kPostRed, 5.5);
    post(p, QPointF(142, 16), kPostBlack, 5.5);
    const char* factors[] = {"×1000", "×100", "×10", "×1"};
    for (int i = 0; i < 4; ++i) {
        // Four decade dials stand 36 pixels apart, with centres at x 26, 62, 98 and 134, labelled
        // ×1000 down to ×1 from left to right.
        const QPointF centre(26 + i * 36, 58);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(Qt::NoBrush);
        for (int digit = 0; digit < 10; ++digit) {
            // Ten dots 36 degrees apart lie on radius 16; subtracting 90 degrees puts digit 0 at
            // the top, since y grows downwards.
            const double a = (digit * 36 - 90) * kPi / 180.0;
            p.drawPoint(centre + QPointF(16 * std::cos(a), 16 * std::sin(a)));
        }
        QRadialGradient knob(centre - QPointF(4, 4), 14);
        knob.setColorAt(0, QColor(250, 250, 250));
        knob.setColorAt(1, QColor(150, 150, 156));
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(knob);
        p.drawEllipse(centre, 11, 11);
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        // Each pointer points straight up, at the digit-0 position.
        p.drawLine(centre, centre + QPointF(0, -10));
        centredText(p, centre + QPointF(0, 24), factors[i], font(8), QColor(230, 230, 230));
    }
    centredText(p, QPointF(80, 17), "Ω", font(12, true), QColor(230, 230, 230));
    return image;
}

QImage rheostat() {
    QImage image = canvas(quendral::kRheostatSize);
    QPainter p(&image);
    smooth(p);
    // The end stands, the rod on top and the coil on its porcelain tube.
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(QColor(96, 100, 110));
    p.drawRoundedRect(QRectF(2, 8, 18, 60), 3, 3);
    p.drawRoundedRect(QRectF(180, 8, 18, 60), 3, 3);
    p.setPen(QPen(kMetalDark, 1));
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(10, 11, 180, 6), 3, 3);
    QRectF tube(20, 30, 160, 26);
    QLinearGradient porcelain(tube.topLeft(), tube.bottomLeft());
    porcelain.setColorAt(0, QColor(236, 232, 222));
    porcelain.setColorAt(1, QColor(184, 178, 166));
    p.setBrush(porcelain);
    p.setPen(QPen(QColor(140, 134, 120), 1));
    p.drawRoundedRect(tube, 6, 6);
    p.setPen(QPen(QColor(184, 110, 60), 1.4));
    // The coil's turns are drawn every 2.6 pixels from x 24 while x stays at or below 176: 59
    // slanted lines, the last at 174.8.
    for (double x = 24; x <= 176; x += 2.6) p.drawLine(QPointF(x, 31), QPointF(x + 1.2, 55));
    // The coil's two end posts sit low at (12, 57) and (188, 57); the red post at (188, 14) is at
    // the rod's right end.
    post(p, QPointF(12, 57), kPostBlack, 5.5);
    post(p, QPointF(188, 57), kPostBlack, 5.5);
    post(p, QPointF(188, 14), kPostRed, 5.5);
    return image;
}

QImage rheostatSlider() {
    QImage image = canvas(quendral::kRheostatSliderSize);
    QPainter p(&image);
    smooth(p);
    // The contact spring that rests on the coil.
    p.setPen(QPen(kBrassDark, 2, Qt::SolidLine, Qt::RoundCap));
    // The spring runs from y 18, under the block, down to y 31.
    p.drawLine(QPointF(10, 18), QPointF(10, 31));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    QLinearGradient block(QPointF(0, 0), QPointF(20, 0));
    block.setColorAt(0, QColor(40, 80, 170));
    block.setColorAt(1, QColor(20, 50, 120));
    p.setBrush(block);
    p.drawRoundedRect(QRectF(1, 2, 18, 18), 3, 3);
    p.setPen(QPen(QColor(150, 180, 240), 1));
    p.drawLine(QPointF(5, 6), QPointF(5, 16));
    return image;
}

QImage motor(int frame) {
    QImage image = canvas(quendral::kMotorSize);
    QPainter p(&image);
    smooth(p);
    board(p, QRectF(3, 68, 104, 20));
    // Two brass leads run from the posts at (30, 80) and (62, 80) up to the underside of the body.
    metalStrip(p, QPointF(30, 80), QPointF(34, 62), 2.5);
    metalStrip(p, QPointF(62, 80), QPointF(58, 62), 2.5);
    post(p, QPointF(30, 80), kPostRed, 5);
    post(p, QPointF(62, 80), kPostBlack, 5);
    // The body.
    QRectF body(12, 24, 66, 40);
    QLinearGradient round(body.topLeft(), body.bottomLeft());
    round.setColorAt(0, QColor(190, 60, 50));
    round.setColorAt(0.35, QColor(240, 120, 100));
    round.setColorAt(1, QColor(120, 30, 24));
    p.setPen(QPen(QColor(90, 20, 16), 1.2));
    p.setBrush(round);
    p.drawRoundedRect(body, 10, 10);
    p.setPen(QPen(QColor(90, 20, 16), 1));
    // Vertical ribs every 8 pixels, at x 24, 32 and so on up to 64.
    for (double x = 24; x < 70; x += 8) p.drawLine(QPointF(x, 28), QPointF(x, 60));
    p.setBrush(kMetal);
    p.setPen(QPen(kMetalDark, 1));
    p.drawRect(QRectF(77, 41, 10, 6));
    // The fan on the shaft: three blades, a third of a turn in three steps of 30 degrees.
    const QPointF hub(91, 44);
    // Frames 1 to 4 turn the fan by 0, 30, 60 and 90 degrees. The three blades are 120 degrees
    // apart, so one more 30-degree step after frame 4 looks the same as frame 1, and cycling the
    // frames turns the fan evenly.
    const double turn = (frame - 1) * 30.0;
    for (int blade = 0; blade < 3; ++blade) {
        p.save();
        p.translate(hub);
        p.rotate(turn + blade * 120.0);
        QPainterPath shape;
        shape.moveTo(0, 0);
        // Each blade is a leaf of two cubic curves from the hub out to 21 pixels, drawn pointing
        // up and then rotated; save and restore undo the translation and rotation before the next
        // blade.
        shape.cubicTo(QPointF(6, -6), QPointF(8, -18), QPointF(0, -21));
        shape.cubicTo(QPointF(-6, -18), QPointF(-4, -6), QPointF(0, 0));
        p.setPen(QPen(QColor(20, 70, 140), 1));
        p.setBrush(QColor(70, 140, 220));
        p.drawPath(shape);
        p.restore();
    }
    p.setBrush(QColor(230, 230, 236));
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.drawEllipse(hub, 4, 4);
    centredText(p, QPointF(45, 44), "M", font(16, true), QColor(255, 240, 230));
    return image;
}

// --- Meters -----------------------------------------------------------------

// An arc of ticks. The numbers are not part of the picture: the bench prints
// those of each meter's own range over the face.
struct Scale {
    int divisions;      // smallest divisions over the whole arc
    int numbers;        // intervals between long ticks (where numbers stand)
    double innerRadius; // where the ticks start
};

void scaleArc(QPainter& p, const Scale& scale, double from, double to) {
    using quendral::alongNeedle;
    // Draws divisions + 1 ticks spread evenly from needle line from to needle line to, each
    // starting at innerRadius and reaching outwards.
    for (int i = 0; i <= scale.divisions; ++i) {
        const double fraction = static_cast<double>(i) / scale.divisions;
        const double line = from + fraction * (to - from);
        // Every divisions / numbers ticks there is a long one, and halfway between long ticks a
        // medium one; with 50 divisions and 5 numbers, ticks 0, 10, 20 and so on are long, 5, 15
        // and so on are medium, and the rest are short. Divisions must be at least twice numbers,
        // so that neither modulus divides by zero.
        const bool major = i % (scale.divisions / scale.numbers) == 0;
        const bool half = !major && i % (scale.divisions / scale.numbers / 2) == 0;
        const double length = major ? quendral::kScaleMajorTick : half ? 6 : 4;
        const auto a = alongNeedle(line, scale.innerRadius);
        const auto b = alongNeedle(line, scale.innerRadius + length);
        p.setPen(QPen(kInk, major ? 1.4 : 0.9));
        p.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // The arc through the tick bases.
    QPainterPath arc;
    // The base arc is a 40-segment polyline through points at innerRadius, from line from to line
    // to.
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const auto pt = alongNeedle(from + (to - from) * i / steps, scale.innerRadius);
        if (i == 0) arc.moveTo(pt.x, pt.y);
        else arc.lineTo(pt.x, pt.y);
    }
    p.drawPath(arc);
}

QImage meterFace(const QString& symbol, const std::vector<Scale>& scales, bool centreZero,
                 const QColor& accent) {
    QImage image = canvas(quendral::kMeterFaceSize);
    QPainter p(&image);
    smooth(p);
    // The case.
    QLinearGradient caseShade(QPointF(0, 0), QPointF(0, 165));
    caseShade.setColorAt(0, QColor(70, 72, 80));
    caseShade.setColorAt(1, QColor(34, 36, 40));
    p.setPen(QPen(QColor(20, 20, 24), 1.5));
    p.setBrush(caseShade);
    p.drawRoundedRect(QRectF(1, 1, 175, 163), 10, 10);
    // The dial behind glass.
    QPainterPath dial;
    dial.addRoundedRect(QRectF(quendral::kDialLeft, quendral::kDialTop, quendral::kDialWidth,
                               quendral::kDialHeight),
                        6, 6);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(252, 250, 242));
    p.drawPath(dial);
    // Everything until setClipping(false) is clipped to the rounded dial, so the ticks and the
    // band stay off the case.
    p.setClipPath(dial);
    p.setBrush(Qt::NoBrush);
    // A centre-zero face draws its first scale twice, from the centre line out to each end.
    // Otherwise every scale spans the full arc from scaleLine(0) to scaleLine(1), with the two
    // scales of a dual face at their own radii.
    if (centreZero) {
        const Scale& scale = scales.front();
        scaleArc(p, scale, quendral::kNeedleCentreLine, quendral::scaleLine(1.0));
        scaleArc(p, scale, quendral::kNeedleCentreLine, quendral::scaleLine(0.0));
    } else {
        for (std::size_t i = 0; i < scales.size(); ++i) {
            scaleArc(p, scales[i], quendral::scaleLine(0.0), quendral::scaleLine(1.0));
        }
    }
    // A coloured band under the scale and the kind's symbol.
    p.setPen(QPen(accent, 3));
    {
        QPainterPath band;
        for (int i = 0; i <= 40; ++i) {
            const auto pt = quendral::alongNeedle(quendral::scaleLine(i / 40.0),
                                                  scales.size() > 1 ? 52 : 62);
            if (i == 0) band.moveTo(pt.x, pt.y);
            else band.lineTo(pt.x, pt.y);
        }
        p.drawPath(band);
    }
    centredText(p, QPointF(88, 108), symbol, font(22, true), accent);
    p.setClipping(false);
    // The pivot cap and the posts.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(QPointF(quendral::kNeedlePivotX, quendral::kNeedlePivotY), 9, 9);
    const QPointF postA(quendral::kMeterPostAX, quendral::kMeterPostY);
    const QPointF postB(quendral::kMeterPostBX, quendral::kMeterPostY);
    // A centre-zero face has two black posts and no signs; the others make the left post red and
    // mark it +.
    post(p, postA, centreZero ? kPostBlack : kPostRed, 6);
    post(p, postB, kPostBlack, 6);
    if (!centreZero) {
        centredText(p, QPointF(40, 151), "+", font(12, true), QColor(255, 120, 110));
        centredText(p, QPointF(137, 151), "−", font(12, true), QColor(230, 230, 230));
    }
    return image;
}

// --- Multimeter -------------------------------------------------------------

QString numberText(double value) { return QString::number(value, 'g', 3); }

QPointF onMultimeterDial(double deflection, double radius) {
    const auto at = quendral::multimeterDialPoint(deflection, radius);
    return {at.x, at.y};
}

QImage multimeter() {
    // Drawn opaque because this slot is saved as a JPEG, which has no transparency.
    QImage image = canvas(quendral::kMultimeterSize, false);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(QColor(150, 120, 10), 1.5));
    p.setBrush(QColor(246, 198, 40));
    p.drawRoundedRect(QRectF(1, 1, 128, 178), 12, 12);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(6, 6, 118, 168), 8, 8);
    // The dial window.
    QPainterPath window;
    window.addRoundedRect(QRectF(quendral::kMultimeterDialLeft, quendral::kMultimeterDialTop,
                                 quendral::kMultimeterDialWidth, quendral::kMultimeterDialHeight),
                          5, 5);
    p.setBrush(QColor(252, 250, 242));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawPath(window);
    p.setClipPath(window);
    // Resistance scale, read from the right (0) to the left (∞) about a centre of 20.
    p.setPen(QPen(QColor(30, 110, 40), 1));
    const double ohms[] = {0, 5, 10, 20, 50, 200};
    for (double r : ohms) {
        // The deflection is 20 / (20 + r): 0 ohms gives 1, full scale; 20 gives 0.5, the middle;
        // 200 gives about 0.09; infinite resistance tends to 0, where ∞ is printed.
        const double d = 20.0 / (20.0 + r);
        // Each mark is a tick from radius 58 to 64, with its number at radius 71.
        p.drawLine(onMultimeterDial(d, 58), onMultimeterDial(d, 64));
        const QPointF at = onMultimeterDial(d, 71);
        centredText(p, at, numberText(r), font(7), QColor(30, 110, 40));
    }
    centredText(p, onMultimeterDial(0.0, 71), "∞", font(8), QColor(30, 110, 40));
    centredText(p, QPointF(65, 30), "Ω", font(9, true), QColor(30, 110, 40));
    // The linear scale for volts and milliamperes; the bench prints the
    // numbers of the selected range inside it.
    p.setPen(QPen(kInk, 1));
    const int divisions = quendral::kMultimeterScaleDivisions;
    const int perNumber = divisions / quendral::kMultimeterScaleNumbers;
    for (int i = 0; i <= divisions; ++i) {
        const double d = static_cast<double>(i) / divisions;
        // Long ticks (7) at every number, medium ones (5) halfway between, short ones (3)
        // elsewhere; as in scaleArc, the division count must be at least twice the number count.
        const double length = i % perNumber == 0 ? 7 : i % (perNumber / 2) == 0 ? 5 : 3;
        p.drawLine(onMultimeterDial(d, quendral::kMultimeterScaleRadius),
                   onMultimeterDial(d, quendral::kMultimeterScaleRadius + length));
    }
    centredText(p, QPointF(65, 78), "V  mA", font(8, true), kInk);
    p.setClipping(false);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(QPointF(quendral::kMultimeterPivotX, quendral::kMultimeterPivotY), 6, 6);
    // The selector: twenty stops clockwise from the top, grouped by function.
    const QPointF knob(quendral::kMultimeterKnobX, quendral::kMultimeterKnobY);
    struct Group {
        int first;
        int last;
        const char* name;
        QColor colour;
    } groups[] = {{1, 1, "OFF", QColor(220, 220, 220)},
                  {2, 6, "Ω", QColor(120, 220, 120)},
                  {7, 11, "V~", QColor(240, 170, 90)},
                  {12, 16, "V", QColor(240, 240, 240)},
                  {17, 20, "mA", QColor(120, 190, 250)}};
    for (const Group& group : groups) {
        p.setPen(QPen(group.colour, 2, Qt::SolidLine, Qt::RoundCap));
        for (int stop = group.first; stop <= group.last; ++stop) {
            // Stop n sits (n − 1) × 18 degrees clockwise from the top on radius 27. The sine gives
            // x and minus the cosine gives y, since y grows downwards, so stop 1 is at the top and
            // stop 6 is at 90 degrees, straight to the right.
            const double a = (stop - 1) * 18.0 * kPi / 180.0;
            p.drawPoint(knob + QPointF(27 * std::sin(a), -27 * std::cos(a)));
        }
        // Each group's name stands at radius 37 over the middle of its stops; for Ω, stops 2 to 6,
        // the middle is stop 4, at 54 degrees.
        const double middle = ((group.first + group.last) / 2.0 - 1) * 18.0 * kPi / 180.0;
        const QPointF at = knob + QPointF(37 * std::sin(middle), -37 * std::cos(middle));
        centredText(p, at, group.name, font(7, true), group.colour);
    }
    QRadialGradient knobShade(knob - QPointF(6, 6), 26);
    knobShade.setColorAt(0, QColor(120, 120, 128));
    knobShade.setColorAt(1, QColor(20, 20, 24));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(knobShade);
    p.drawEllipse(knob, quendral::kMultimeterKnobRadius, quendral::kMultimeterKnobRadius);
    // The sockets of the two leads.
    post(p, QPointF(quendral::kMultimeterSocketAX, quendral::kMultimeterSocketY - 4), kPostRed, 4);
    post(p, QPointF(quendral::kMultimeterSocketBX, quendral::kMultimeterSocketY - 4), kPostBlack,
         4);
    return image;
}

// --- Output -----------------------------------------------------------------

bool writeJpeg(const QImage& source, const QString& path) {
    // Converting to RGB888 makes each scanline 3 bytes per pixel, matching input_components of 3
    // and JCS_RGB.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest compresses into a buffer that libjpeg allocates and grows; after
    // jpeg_finish_compress, buffer and size describe the whole JPEG, and the buffer is released
    // with free once it has been written.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Quality 92 on libjpeg's 0 to 100 scale; TRUE keeps the quantisation tables within baseline
    // limits.
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Rows are passed one at a time, and next_scanline advances with each write.
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is a non-const pointer type, hence the const_cast on the image's read-only row.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QFile file(path);
    // Reports failure when the file cannot be opened or when fewer bytes are written than were
    // compressed.
    bool written = file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(buffer), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size);
    std::free(buffer);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    // A QGuiApplication must exist before QPainter can draw text with fonts; no window is ever
    // shown.
    QGuiApplication application(argc, argv);
    // The exit code is 2 for wrong usage, 1 when the folder cannot be made or any file cannot be
    // written, and 0 when every picture and the list were written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) return 1;

    using Scales = std::vector<Scale>;
    // One drawer per slot, indexed from 1 like the bench's pictures; slot 0 stays empty.
    std::vector<std::function<QImage()>> drawers(quendral::kPictureSlotCount + 1);
    drawers[1] = [] { return supply(0); };
    drawers[2] = [] { return supply(1); };
    drawers[3] = [] { return knifeSwitch(false); };
    drawers[4] = [] { return knifeSwitch(true); };
    // Slots 5 to 9 hold lamp levels 0 to 4.
    for (int level = 0; level <= 4; ++level) drawers[5 + level] = [level] { return lamp(level); };
    drawers[10] = resistor;
    drawers[11] = resistanceBox;
    drawers[12] = rheostat;
    // Slots 13 to 16 hold motor frames 1 to 4.
    for (int frame = 1; frame <= 4; ++frame) drawers[12 + frame] = [frame] { return motor(frame); };
    using quendral::kDualScaleDivisions;
    using quendral::kDualScaleNumbers;
    using quendral::kScaleInnerRadius;
    using quendral::kScaleOuterRadius;
    // Single-scale faces and the first scale of dual faces use the outer radius; the second dual
    // scale sits at the inner radius.
    const Scale single{quendral::kSingleScaleDivisions, quendral::kSingleScaleNumbers,
                       kScaleOuterRadius};
    const Scale dual{kDualScaleDivisions, kDualScaleNumbers, kScaleOuterRadius};
    const Scale dualInner{kDualScaleDivisions, kDualScaleNumbers, kScaleInnerRadius};
    // Slot 17 is the centre-zero G face, slots 18 and 19 the single-scale A and V faces, and slots
    // 20 and 21 their two-scale forms.
    drawers[17] = [=] { return meterFace("G", Scales{dual}, true, QColor(40, 120, 60)); };
    drawers[18] = [=] { return meterFace("A", Scales{single}, false, QColor(30, 80, 170)); };
    drawers[19] = [=] { return meterFace("V", Scales{single}, false, QColor(170, 40, 40)); };
    drawers[20] = [=] {
        return meterFace("A", Scales{dual, dualInner}, false, QColor(30, 80, 170));
    };
    drawers[21] = [=] {
        return meterFace("V", Scales{dual, dualInner}, false, QColor(170, 40, 40));
    };
    for (int count = 1; count <= 4; ++count) {
        // Slots 22 to 25 hold packs of 1 to 4 cells with polarity 0, and slots 26 to 29 the same
        // packs with polarity 1.
        drawers[21 + count] = [count] { return cells(count, 0); };
        drawers[25 + count] = [count] { return cells(count, 1); };
    }
    drawers[30] = multimeter;
    drawers[31] = rheostatSlider;

    // The RCC list starts here; each picture is added under the /pictures prefix after it is
    // written, in slot order.
    QString resources = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (int slot = 1; slot <= quendral::kPictureSlotCount; ++slot) {
        const QImage image = drawers[static_cast<std::size_t>(slot)]();
        const PictureSize size = quendral::pictureSize(slot);
        // Every picture must match the size the bench uses for its slot, or the run stops with
        // code 1 before that picture is written.
        if (image.width() != size.width || image.height() != size.height) {
            std::fprintf(stderr, "picture %d has the wrong size\n", slot);
            return 1;
        }
        // Only the multimeter slot becomes a JPEG; for example, slot 12 is written as
        // picture12.png.
        const bool jpeg = slot == quendral::kPictureMultimeter;
        const QString name = QString("picture%1.%2").arg(slot).arg(jpeg ? "jpg" : "png");
        const QString path = out.filePath(name);
        const bool written = jpeg ? writeJpeg(image, path) : image.save(path, "PNG");
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        resources += "    <file>" + name + "</file>\n";
    }
    resources += "  </qresource>\n</RCC>\n";
    QFile list(out.filePath("component_pictures.qrc"));
    // The list is written last, so it exists only when every picture was written.
    if (!list.open(QIODevice::WriteOnly) || list.write(resources.toUtf8()) < 0) return 1;
    return 0;
}
