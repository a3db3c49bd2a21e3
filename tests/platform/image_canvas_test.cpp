// The painting canvas: raster copies, dots, pictures, BMP and JPEG bytes.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/image_canvas.h"
#include "platform/qt/jpeg_codec.h"
#include "platform/recording_canvas.h"

namespace quendral {
namespace {

// Colours pack red in the low byte, so 0xFF0000 is blue and 0x00FF00 is green; the BMP test below
// decodes kBlue as qRgb(0, 0, 255).
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kGreen = 0x00FF00;

// Resizing keeps the pixels that still fit and fills any new area with white, and reading outside
// the canvas gives -1 rather than a colour.
TEST(ImageCanvasTest, StartsWhiteAndKeepsItsPictureWhenResized) {
    ImageCanvas canvas("画板", 20, 10);
    EXPECT_EQ(canvas.pixel(0, 0), kColourWhite);
    EXPECT_EQ(canvas.pixel(19, 9), kColourWhite);
    canvas.setPenColour(kColourRed);
    canvas.line(2, 2, 2, 2);
    canvas.resize(30, 30);
    EXPECT_EQ(canvas.width(), 30);
    EXPECT_EQ(canvas.pixel(2, 2), kColourRed);
    EXPECT_EQ(canvas.pixel(25, 25), kColourWhite);
    canvas.resize(2, 2);  // cuts the dot off
    // Growing back does not bring the dot back: the area is new, so (2, 2) reads white.
    canvas.resize(5, 5);
    EXPECT_EQ(canvas.pixel(2, 2), kColourWhite);
    EXPECT_EQ(canvas.pixel(9, 9), -1);
}

TEST(ImageCanvasTest, ColoursHoldRedInTheLowByte) {
    ImageCanvas canvas("画板", 10, 10);
    // Each colour, including the mixed 0x123456, must read back unchanged, so pixel() unpacks in
    // the same byte order that setPenColour() packs.
    for (int32_t colour : {kColourRed, kGreen, kBlue, int32_t{0xC0C0C0}, int32_t{0x123456}}) {
        canvas.setPenColour(colour);
        canvas.line(1, 5, 8, 5);
        EXPECT_EQ(canvas.pixel(4, 5), colour);
    }
}

TEST(ImageCanvasTest, ZeroLengthLineLeavesADotAsWideAsThePen) {
    ImageCanvas canvas("画板", 30, 30);
    canvas.setPenColour(kColourBlack);
    canvas.setPenWidth(5);
    canvas.line(15, 15, 15, 15);
    // A 5-wide dot reaches 2 pixels from its centre along each axis (13 to 17), but not 12 or 18;
    // the corner (13, 13) stays white, so the dot is round rather than square.
    for (auto [x, y] : {std::pair{15, 15}, {13, 15}, {17, 15}, {15, 13}, {15, 17}}) {
        EXPECT_EQ(canvas.pixel(x, y), kColourBlack) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{12, 15}, {18, 15}, {15, 12}, {15, 18}, {13, 13}}) {
        EXPECT_EQ(canvas.pixel(x, y), kColourWhite) << x << "," << y;
    }
    canvas.setPenWidth(0);  // one pixel
    canvas.line(3, 3, 3, 3);
    EXPECT_EQ(canvas.pixel(3, 3), kColourBlack);
    // Width 0 inks exactly one pixel, so its neighbour (4, 3) stays white.
    EXPECT_EQ(canvas.pixel(4, 3), kColourWhite);
    canvas.line(-1, -1, -1, -1);  // off the canvas: nothing, no fault
}

// With no pen colour set, black is used: the rectangle's edges at x = 5 and x = 20 are inked and
// its centre (12, 12) is not, and the ellipse touches its left bound at (22, 13) but is hollow at
// (30, 13).
TEST(ImageCanvasTest, ShapesAreOutlinesThatLeaveTheInsideWhite) {
    ImageCanvas canvas("画板", 40, 40);
    canvas.rectangle(5, 5, 20, 20);
    canvas.ellipse(22, 5, 38, 21);
    EXPECT_EQ(canvas.pixel(5, 12), kColourBlack);
    EXPECT_EQ(canvas.pixel(20, 12), kColourBlack);
    EXPECT_EQ(canvas.pixel(12, 12), kColourWhite);
    EXPECT_EQ(canvas.pixel(30, 13), kColourWhite);
    EXPECT_EQ(canvas.pixel(22, 13), kColourBlack);
}

TEST(ImageCanvasTest, ArcRunsCounterClockwiseBetweenTheRays) {
    ImageCanvas canvas("画板", 41, 41);
    // The upper half of a circle: from the ray to the right round to the left.
    canvas.arc(0, 0, 40, 40, 40, 20, 0, 20);
    // The top of the circle (20, 0) is inked and the bottom (20, 40) is not, which fixes the
    // direction as counter-clockwise.
    EXPECT_EQ(canvas.pixel(20, 0), kColourBlack);
    EXPECT_EQ(canvas.pixel(20, 40), kColourWhite);
}

TEST(ImageCanvasTest, TextIsDrawnBelowAndRightOfItsPositionOnATransparentGround) {
    ImageCanvas canvas("画板", 60, 40);
    canvas.setPenColour(kBlue);
    canvas.line(0, 20, 59, 20);
    canvas.setFont("Arial", 10);
    canvas.setTextColour(kColourRed);
    // (10, 12) is the top-left corner of the text, so no ink may fall above y = 12 or left of x =
    // 10.
    canvas.text(10, 12, "WWW");
    int inked = 0;
    bool aboveOrLeft = false;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const int32_t colour = canvas.pixel(x, y);
            // Everything that is neither white nor the blue line counts as ink, including any
            // blended edge colours of the letters.
            if (colour == kColourWhite || colour == kBlue) continue;
            ++inked;
            if (y < 12 || x < 10) aboveOrLeft = true;
        }
    }
    EXPECT_GT(inked, 10);
    EXPECT_FALSE(aboveOrLeft);
    // The line under the text shows between the letters.
    int lineLeft = 0;
    // Any blue left on row 20 to the right of x = 10 shows that the text did not paint an opaque
    // box over the line.
    for (int x = 10; x < 60; ++x) lineLeft += canvas.pixel(x, 20) == kBlue;
    EXPECT_GT(lineLeft, 0);
}

// Raster copies work pixel by pixel on the colour bits.
TEST(ImageCanvasTest, RasterCopyModes) {
    // Wires: black at x = 0 and red at x = 1. Components: white at x = 0, yellow at x = 1 and
    // green at x = 2. Pixel 2 of the wires stays white.
    ImageCanvas wires("导线画板", 8, 1);
    ImageCanvas components("元件画板", 8, 1);
    wires.setPenColour(kColourBlack);
    wires.line(0, 0, 0, 0);
    wires.setPenColour(kColourRed);
    wires.line(1, 0, 1, 0);
    components.setPenColour(kGreen);
    components.line(2, 0, 2, 0);
    components.setPenColour(0x00FFFF);  // yellow
    components.line(1, 0, 1, 0);

    struct Case {
        int mode;
        std::vector<int32_t> expected;  // pixels 0..2 of the destination afterwards
    };
    // Traced per pixel with red in the low byte. Inverted writes NOT of the wire pixel, ignoring
    // the destination: black gives white, red 0x0000FF gives 0xFFFF00, white gives black. XOR at x
    // = 1: 0x0000FF ^ 0x00FFFF = 0x00FF00. XOR at x = 2: white ^ green = 0xFF00FF. OR at x = 1:
    // 0x0000FF | 0x00FFFF = 0x00FFFF.
    const std::vector<Case> cases = {
        {kRasterCopy, {kColourBlack, kColourRed, kColourWhite}},
        {kRasterInverted, {kColourWhite, 0xFFFF00, kColourBlack}},
        {kRasterXor, {kColourWhite, 0x00FF00, 0xFF00FF}},
        {kRasterOr, {kColourWhite, 0x00FFFF, kColourWhite}},
        // AND keeps the dark wire pixels over white and the pictures under white.
        {kRasterAnd, {kColourBlack, kColourRed, kGreen}},
    };
    for (const Case& c : cases) {
        ImageCanvas target("显示画板", 8, 1);
        // Every case starts from a fresh target holding the components, then lays the wires over
        // it with the mode under test.
        target.copyFrom(components, kRasterCopy);
        target.copyFrom(wires, c.mode);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.pixel(x, 0), c.expected[x]) << "mode " << c.mode << " pixel " << x;
        }
        if (c.mode == kRasterAnd) {
            // Composing the bench again changes nothing.
            const std::vector<uint8_t> once = target.toBmpBytes();
            target.copyFrom(wires, kRasterAnd);
            EXPECT_EQ(target.toBmpBytes(), once);
        }
    }
}

TEST(ImageCanvasTest, XorTwiceRestoresAndCopiesAreClipped) {
    ImageCanvas picture("画板", 20, 20);
    picture.setPenColour(0x3366CC);
    picture.setPenWidth(3);
    picture.line(0, 0, 19, 19);
    const std::vector<uint8_t> before = picture.toBmpBytes();
    ImageCanvas stamp("印", 10, 10);
    stamp.setPenColour(kGreen);
    stamp.rectangle(1, 1, 8, 8);
    // (p ^ s) ^ s = p, so a second XOR of the same stamp at the same place restores every byte of
    // the picture.
    picture.copyRect(stamp, 0, 0, 10, 10, 5, 5, kRasterXor);
    EXPECT_NE(picture.toBmpBytes(), before);
    picture.copyRect(stamp, 0, 0, 10, 10, 5, 5, kRasterXor);
    EXPECT_EQ(picture.toBmpBytes(), before);

    // Partly outside on either side: only the overlap is copied.
    ImageCanvas small("小", 4, 4);
    // Source columns -2 to 7 map onto destination columns 0 to 9. The two columns outside the
    // stamp, and everything past the 4x4 destination, are skipped.
    small.copyRect(stamp, -2, 0, 10, 10, 0, 0, kRasterCopy);
    EXPECT_EQ(small.pixel(3, 1), kGreen);  // stamp pixel (1, 1)
    // Only stamp pixel (0, 0) lands on the 4x4 canvas, at (3, 3). It is white, outside the drawn
    // rectangle, so inverted it gives black.
    small.copyRect(stamp, 0, 0, 10, 10, 3, 3, kRasterInverted);
    EXPECT_EQ(small.pixel(3, 3), kColourBlack);
    small.copyRect(stamp, 0, 0, 10, 10, 0, 0, 9);  // no such mode: nothing
    EXPECT_EQ(small.pixel(3, 3), kColourBlack);

    // A copy within one canvas reads before it writes.
    ImageCanvas strip("条", 4, 1);
    strip.setPenColour(kColourRed);
    strip.line(0, 0, 0, 0);
    // Pixels 0 to 2 shift right by one. If each pixel were written before the next was read, red
    // would spread along the strip; pixel 2 staying white shows the source was read first.
    strip.copyRect(strip, 0, 0, 3, 1, 1, 0, kRasterCopy);
    EXPECT_EQ(strip.pixel(1, 0), kColourRed);
    EXPECT_EQ(strip.pixel(2, 0), kColourWhite);
}

TEST(ImageCanvasTest, CopyFromACanvasOfAnotherTypeDoesNothing) {
    ImageCanvas target("显示画板", 4, 4);
    RecordingCanvas other("导线画板", 4, 4);
    target.setPenColour(kColourRed);
    target.line(1, 1, 1, 1);
    // The source is a RecordingCanvas rather than an ImageCanvas, so the copy is skipped and the
    // red dot stays.
    target.copyFrom(other, kRasterCopy);
    EXPECT_EQ(target.pixel(1, 1), kColourRed);
}

TEST(ImageCanvasTest, BmpBytesRoundTrip) {
    ImageCanvas canvas("画板", 7, 3);  // 21 bytes a row, padded to 24
    canvas.setPenColour(kBlue);
    canvas.line(0, 0, 6, 0);
    canvas.setPenColour(kColourRed);
    canvas.line(6, 2, 6, 2);
    const std::vector<uint8_t> bmp = canvas.toBmpBytes();
    // 54 bytes of header plus 3 rows of 24 bytes gives 126 bytes.
    ASSERT_EQ(bmp.size(), 54u + 24u * 3u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    const QImage image = decodePictureImage(bmp);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(7, 3));
    // Decoding through Qt confirms that the packed colours map onto standard RGB: kBlue becomes
    // pure blue and kColourRed pure red.
    EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(6, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 1), qRgb(255, 255, 255));

    ImageCanvas restored("画板", 7, 3);
    restored.setBackgroundPicture(bmp);
    // Loading the BMP as a background and writing it out again must give the same bytes.
    EXPECT_EQ(restored.toBmpBytes(), bmp);
    restored.setBackgroundPicture({1, 2, 3});  // not a picture: unchanged
    EXPECT_EQ(restored.toBmpBytes(), bmp);
    restored.setBackgroundPicture({});  // no picture: cleared
    // Cleared means white again where the red dot was.
    EXPECT_EQ(restored.pixel(6, 2), kColourWhite);
}

TEST(ImageCanvasTest, JpegRoundTripKeepsSizeAndColours) {
    ImageCanvas canvas("画板", 33, 17);
    canvas.setPenColour(kColourRed);
    canvas.setPenWidth(9);
    canvas.line(0, 8, 15, 8);
    const std::vector<uint8_t> jpeg = canvas.toJpegBytes(90);
    ASSERT_TRUE(looksLikeJpeg(jpeg));
    const QImage decoded = decodeJpeg(jpeg);
    ASSERT_EQ(decoded.size(), QSize(33, 17));
    // The thresholds allow for JPEG loss. Inside the 9-wide red line, red stays above 200 and
    // green below 60; the untouched corner (30, 2) stays near white.
    EXPECT_GT(qRed(decoded.pixel(5, 8)), 200);
    EXPECT_LT(qGreen(decoded.pixel(5, 8)), 60);
    EXPECT_GT(qGreen(decoded.pixel(30, 2)), 200);

    // The picture decoder reads it too.
    PictureHandle picture = decodeQtPicture(jpeg, "图");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 33);
    EXPECT_EQ(picture->label(), "图");

    // Damaged or foreign bytes decode to nothing, without a fault.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 3));
    EXPECT_TRUE(decodeJpeg({0xFF, 0xD8, 0xFF, 0x00}).isNull());
    EXPECT_TRUE(decodeJpeg({'B', 'M'}).isNull());
    (void)decodeJpeg(cut);  // a truncated file may decode partly; it must not crash
    EXPECT_EQ(decodeQtPicture({'n', 'o'}, "x"), nullptr);
    // A 0x0 canvas has nothing to encode and yields no bytes.
    EXPECT_TRUE(ImageCanvas("空", 0, 0).toJpegBytes(80).empty());
}

TEST(ImageCanvasTest, PicturesAreDrawnScaledAndNullPicturesNotAtAll) {
    ImageCanvas source("源", 2, 2);
    source.setPenColour(kGreen);
    source.line(0, 0, 1, 0);
    source.line(0, 1, 1, 1);
    PictureHandle picture = decodeQtPicture(source.toBmpBytes(), "绿");
    ASSERT_NE(picture, nullptr);
    ImageCanvas canvas("画板", 20, 20);
    // The 2x2 green picture is stretched to 10x4 at (5, 5), covering x 5 to 14 and y 5 to 8. The
    // pixels just past it, (15, 8) and (14, 9), stay white.
    canvas.picture(picture, 5, 5, 10, 4);
    EXPECT_EQ(canvas.pixel(5, 5), kGreen);
    EXPECT_EQ(canvas.pixel(14, 8), kGreen);
    EXPECT_EQ(canvas.pixel(15, 8), kColourWhite);
    EXPECT_EQ(canvas.pixel(14, 9), kColourWhite);
    canvas.picture(nullptr, 0, 0, 20, 20);
    canvas.picture(std::make_shared<PlaceholderPicture>("空", 3, 3), 0, 0, 20, 20);
    // Neither a null handle nor a placeholder picture inks anything, so (0, 0) stays white.
    EXPECT_EQ(canvas.pixel(0, 0), kColourWhite);
}

TEST(RecordingCanvasTest, RecordsEveryCallWithItsArguments) {
    RecordingCanvas canvas("元件画板", 534, 432);
    RecordingCanvas wires("导线画板", 534, 432);
    canvas.setPenWidth(2);
    canvas.setPenColour(255);
    canvas.line(10, 20, 30, 20);
    canvas.text(4, 5, "电灯1");
    canvas.picture(std::make_shared<PlaceholderPicture>("图17", 177, 165), 1, 2, 177, 165);
    canvas.picture(nullptr, 0, 0, 1, 1);
    canvas.copyFrom(wires, kRasterAnd);
    // copyFrom is logged as a whole-canvas copy, 534x432 from (0, 0) to (0, 0), ending with the
    // mode number as passed.
    EXPECT_EQ(canvas.calls(), (std::vector<std::string>{
                                  "penWidth 2", "penColour 255", "line 10 20 30 20",
                                  "text 4 5 电灯1", "picture 图17 1 2 177 165",
                                  "picture null 0 0 1 1", "copy 导线画板 0 0 534 432 0 0 5"}));
    EXPECT_EQ(canvas.callsNamed("picture").size(), 2u);
    EXPECT_EQ(canvas.penWidth(), 2);
    EXPECT_EQ(canvas.penColour(), 255);
    EXPECT_TRUE(canvas.toJpegBytes(80).empty());
    // 534 pixels x 3 bytes = 1602 bytes a row, padded to 1604, times 432 rows plus the 54-byte
    // header.
    EXPECT_EQ(canvas.toBmpBytes().size(), 54u + 1604u * 432u);
}

}  // namespace
}  // namespace quendral
