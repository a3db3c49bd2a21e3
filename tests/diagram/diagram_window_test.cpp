// The circuit-diagram window: opening, redrawing, closing, minimising,
// layout and saving the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "app/state/bench_state.h"
#include "diagram/diagram_commands.h"
#include "diagram/diagram_window.h"
#include "diagram/drawer/drawer.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/qt_window.h"
#include "platform/recording_canvas.h"
#include "platform/window.h"
#include "tests/support/testkit.h"

namespace quendral {
namespace {

class DiagramWindow : public testing::Test {
protected:
    void SetUp() override {
        destroyAllWindows();
        setWindowFactory({});
        setMessageBoxHandler([this](const std::string& text, const std::string& caption,
                                    int flags) {
            messages.push_back(text + "|" + caption + "|" + std::to_string(flags));
            return answer;
        });
        setOpenFileHandler([this](const std::string& path) { opened.push_back(path); });
        directory = std::filesystem::temp_directory_path() /
                    ("quendral-diagram-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        destroyAllWindows();
        setWindowFactory({});
        std::filesystem::remove_all(directory);
    }

    HeadlessWindow* headless() const {
        return dynamic_cast<HeadlessWindow*>(circuitDiagramWindow().get());
    }
    // Saves through the save button with the dialog answering `name`.
    void saveAs(const std::string& name) {
        setSaveDialogHandler([this, name](const SaveDialogRequest& request) {
            requests.push_back(request);
            return std::optional<std::string>((directory / name).string());
        });
        onCircuitDiagramWindowSaveButtonClick();
    }

    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<SaveDialogRequest> requests;
    int answer = kAnswerOk;
    std::filesystem::path directory;
};

TEST_F(DiagramWindow, MenuOpensOnceThenRedrawsAndRaises) {
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    WindowHandle first = circuitDiagramWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 1);
    EXPECT_EQ(headless()->broughtToFront(), 0);

    onMainWindowDrawCircuitDiagramMenuSelect();
    EXPECT_EQ(circuitDiagramWindow(), first);
    EXPECT_EQ(openWindows().size(), 1u);
    EXPECT_EQ(headless()->broughtToFront(), 1);
    EXPECT_EQ(dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get())->callsNamed("clear").size(), 2u);

    // A minimised window stays minimised when the menu redraws it.
    headless()->userSetState(kWindowMinimised);
    onMainWindowDrawCircuitDiagramMenuSelect();
    EXPECT_EQ(first->state(), kWindowMinimised);

    // The toolbar button restores it first, then raises and redraws.
    onMainWindowToolbarButton6();
    EXPECT_EQ(first->state(), kWindowNormal);
    EXPECT_EQ(headless()->broughtToFront(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DiagramWindow, RefusedRedrawClosesTheWindowAndTheNextCommandOpensANewOne) {
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    WindowHandle first = circuitDiagramWindow();
    ASSERT_NE(first, nullptr);

    // The source is taken away: the refresh button shows the first message and closes.
    gSourceEmf = 0.0;
    ASSERT_TRUE(first->clickButton("刷新按钮"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "没有元件与电源相连，与电源相连的电路，程序才画出电路图。|提示：|64");
    EXPECT_FALSE(first->alive());
    EXPECT_EQ(circuitDiagramWindow(), nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 0);
    EXPECT_EQ(gDiagramCanvas, nullptr);

    // With the source back the menu opens a new window.
    gSourceEmf = 3.0;
    onMainWindowDrawCircuitDiagramMenuSelect();
    ASSERT_NE(circuitDiagramWindow(), nullptr);
    EXPECT_NE(circuitDiagramWindow(), first);
    EXPECT_EQ(gDiagramWindowOpen, 1);

    // A refused redraw from the menu leaves nothing to raise; the toolbar
    // raises the window before it redraws.
    const std::pair<void (*)(), int> commands[] = {{onMainWindowDrawCircuitDiagramMenuSelect, 0},
                                                   {onMainWindowToolbarButton6, 1}};
    for (const auto& [command, raised] : commands) {
        onMainWindowDrawCircuitDiagramMenuSelect();
        WindowHandle open = circuitDiagramWindow();
        ASSERT_NE(open, nullptr);
        auto* window = dynamic_cast<HeadlessWindow*>(open.get());
        const int raisedBefore = window->broughtToFront();
        gSourceEmf = 0.0;
        command();
        EXPECT_FALSE(open->alive());
        EXPECT_EQ(gDiagramWindowOpen, 0);
        EXPECT_EQ(window->broughtToFront(), raisedBefore + raised);
        gSourceEmf = 3.0;
    }
}

TEST_F(DiagramWindow, ExitAndCloseBox) {
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    ASSERT_TRUE(circuitDiagramWindow()->clickButton("退出按钮"));
    EXPECT_EQ(circuitDiagramWindow(), nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 0);

    onMainWindowDrawCircuitDiagramMenuSelect();
    headless()->userClose();
    EXPECT_EQ(circuitDiagramWindow(), nullptr);
    EXPECT_EQ(gDiagramWindowOpen, 0);
}

TEST_F(DiagramWindow, LayoutFollowsTheWindowSize) {
    testkit::loadFixture("diagram-parallel.bench");
    gHeightCorrection = 6;
    onMainWindowDrawCircuitDiagramMenuSelect();
    WindowHandle window = circuitDiagramWindow();
    // The drawing sizes the window so that the canvas is exactly the drawing.
    EXPECT_EQ(window->width(), 363);
    EXPECT_EQ(window->height(), 224 + 6 + 77);
    EXPECT_EQ(gDiagramCanvas->width(), 348);
    EXPECT_EQ(gDiagramCanvas->height(), 224);

    headless()->userResize(501, 400);
    const ControlGeometry canvas = window->controlGeometry("电路图画板");
    EXPECT_EQ(canvas.x, 4);
    EXPECT_EQ(canvas.y, 4);
    EXPECT_EQ(canvas.width, 486);
    EXPECT_EQ(canvas.height, 317);
    EXPECT_EQ(gDiagramCanvas->width(), 486);
    EXPECT_EQ(window->controlGeometry("刷新按钮").y, 329);
    EXPECT_EQ(window->controlGeometry("刷新按钮").x, 134);
    EXPECT_EQ(window->controlGeometry("保存按钮").x, 218);
    EXPECT_EQ(window->controlGeometry("退出按钮").x, 302);
    EXPECT_EQ(window->controlGeometry("退出按钮").width, 64);
    EXPECT_EQ(window->controlGeometry("退出按钮").height, 27);

    // A narrow window of odd width: each left edge is worked out from half the
    // width and then truncated towards zero.
    headless()->userResize(201, 300);
    EXPECT_EQ(window->controlGeometry("刷新按钮").x, -15);
    EXPECT_EQ(window->controlGeometry("保存按钮").x, 68);
    EXPECT_EQ(window->controlGeometry("退出按钮").x, 152);
}

// On a desktop the driver's sizes are the whole window's, frame and title
// bar included: the client area is that less the frame, and the canvas, the
// buttons and the window's edges sit as the layout places them.
TEST_F(DiagramWindow, QtWindowFitsTheLayoutInsideItsFrame) {
    setWindowFactory(QtWindow::create);
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    WindowHandle window = circuitDiagramWindow();
    ASSERT_NE(window, nullptr);
    const auto* qt = static_cast<QtWindow*>(window.get());
    auto checkLayout = [&](const char* when) {
        SCOPED_TRACE(when);
        const FrameMargins frame = window->frameMargins();
        const int ww = window->width(), wh = window->height();
        const QSize client = qt->widget()->size();
        EXPECT_EQ(client, QSize(ww - frame.left - frame.right, wh - frame.top - frame.bottom));
        EXPECT_EQ(window->clientWidth(), client.width());
        EXPECT_EQ(window->clientHeight(), client.height());
        const QRect canvas = qt->controlWidget(kDiagramCanvasName)->geometry();
        EXPECT_EQ(canvas, QRect(4, 4, ww - 15, wh - 77 - gHeightCorrection));
        EXPECT_EQ(canvas.size(), QSize(gDiagramCanvas->width(), gDiagramCanvas->height()));
        const QRect exit = qt->controlWidget("退出按钮")->geometry();
        EXPECT_EQ(exit.top(), canvas.bottom() + 1 + 8);
        if (frame == kAssumedFrame) {
            // The margins the layout was made for: 3 pixels right of the
            // canvas, 11 below the buttons.
            EXPECT_EQ(client.width() - (canvas.right() + 1), 3);
            EXPECT_EQ(client.height() - (exit.bottom() + 1), 11);
        }
    };
    checkLayout("drawn");
    // Shown and framed by the window system: the outer size is kept.
    const int ww = window->width(), wh = window->height();
    window->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), ww);
    EXPECT_EQ(window->height(), wh);
    EXPECT_EQ(qt->widget()->frameGeometry().size(), QSize(ww, wh));
    checkLayout("shown");
}

TEST_F(DiagramWindow, RestoringAfterMinimisingShowsTheLastPicture) {
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    auto* canvas = dynamic_cast<RecordingCanvas*>(gDiagramCanvas.get());
    const std::string background = "background " + std::to_string(gDiagramPicture.size());

    headless()->userSetState(kWindowMinimised);
    EXPECT_EQ(gDiagramMinimised, 1);
    // Minimised straight to maximised keeps the flag until the window is normal again.
    headless()->userSetState(kWindowMaximised);
    EXPECT_EQ(gDiagramMinimised, 1);
    EXPECT_TRUE(canvas->callsNamed("background").empty());
    headless()->userSetState(kWindowNormal);
    EXPECT_EQ(gDiagramMinimised, 0);
    EXPECT_EQ(canvas->callsNamed("background"), std::vector<std::string>{background});
    // Moving a normal window changes nothing.
    headless()->userMove(80, 90);
    EXPECT_EQ(canvas->callsNamed("background").size(), 1u);
}

TEST_F(DiagramWindow, SavesTheCanvasAndOffersToOpenOnlyWhatWasWritten) {
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();

    // Cancelled: nothing is written or asked.
    setSaveDialogHandler([this](const SaveDialogRequest& request) {
        requests.push_back(request);
        return std::optional<std::string>();
    });
    onCircuitDiagramWindowSaveButtonClick();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "保存电路图：");
    EXPECT_EQ(requests[0].filter,
              "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*");
    EXPECT_EQ(requests[0].defaultExtension, "BMP");
    EXPECT_TRUE(messages.empty());

    // A BMP file; the answer Yes opens it.
    answer = kAnswerYes;
    saveAs("diagram.bmp");
    const auto written = readFileBytes((directory / "diagram.bmp").string());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, gDiagramCanvas->toBmpBytes());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "成功保存电路图片，是否查看？||548");
    EXPECT_EQ(opened, std::vector<std::string>{(directory / "diagram.bmp").string()});

    // A name without extension gets ".BMP"; the answer No opens nothing.
    answer = kAnswerNo;
    saveAs("plain");
    EXPECT_TRUE(fileExists((directory / "plain.BMP").string()));
    EXPECT_EQ(opened.size(), 1u);

    // A file that cannot be written is reported, and nothing is offered.
    messages.clear();
    answer = kAnswerYes;
    saveAs("missing-folder/diagram.bmp");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(kSaveDiagramFailed) + "|提示|64");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(DiagramWindow, JpegNamesGetJpegBytes) {
    setWindowFactory(QtWindow::create);
    testkit::loadFixture("diagram-lamp.bench");
    onMainWindowDrawCircuitDiagramMenuSelect();
    ASSERT_NE(circuitDiagramWindow(), nullptr);
    for (const char* name : {"a.jpg", "b.JPEG", "c.gif"}) {
        SCOPED_TRACE(name);
        messages.clear();
        saveAs(name);
        const auto bytes = readFileBytes((directory / name).string());
        ASSERT_TRUE(bytes.has_value());
        ASSERT_GE(bytes->size(), 2u);
        const bool jpeg = (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
        const bool bmp = (*bytes)[0] == 'B' && (*bytes)[1] == 'M';
        EXPECT_EQ(jpeg, std::string(name) != "c.gif");
        EXPECT_EQ(bmp, std::string(name) == "c.gif");
        EXPECT_EQ(messages, std::vector<std::string>{"成功保存电路图片，是否查看？||548"});
    }
}

}  // namespace
}  // namespace quendral
