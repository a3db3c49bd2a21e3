// Bench fixtures (*.bench) and output helpers shared by the tests, the probe
// tool and the benchmarks.
//
// A fixture is UTF-8 text, one statement a line; "#" starts a comment line:
//   component <name> <kind> [field=value ...]   every ComponentRecord field by name
//   wire <endA> <endB> [path=<points>] [colour=<int>]
//   halfwire <endA> [path=<points>] [colour=<int>]
//   set <lampDamageMode|showLabels|heightCorrection>=<int>
// Unnamed fields are 0. Loading fills the globals as the shell would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/state/bench_state.h"

namespace quendral {
class ImageCanvas;
}

namespace quendral::testkit {

struct BenchLoadError {
    int line = 0;  // 1-based; 0 for a file that could not be read
    std::string message;
};

// Parses a fixture and, only when all of it is well formed, replaces the bench
// with it. On error the bench is left as it was.
std::optional<BenchLoadError> loadBenchText(const std::string& text);
std::optional<BenchLoadError> loadBenchFile(const std::string& path);

// Loads a fixture from tests/fixtures by file name; fails the calling test on error.
void loadFixture(const std::string& name);

// Loads a fixture on fresh windows and chooses "画出电路图" as the main window
// does, answering every message box with OK; returns the messages shown.
// The run is then in lastDiagramRun() and the drawing on gDiagramCanvas.
std::vector<std::string> drawFixtureDiagram(const std::string& name);

// The bench as fixture text: every component with every field, then the
// wires and half wires, then the settings that are not 0.
std::string describeBench();

// A number in its shortest exact form.
std::string number(double value);
std::string number(float value);

// Paints the bench for real: installs the Qt picture decoder and the
// embedded pictures, puts image canvases in place of the bench's three
// canvases and loads the component pictures. Returns "显示画板".
std::shared_ptr<ImageCanvas> paintWithEmbeddedPictures();

// Clean bench state and default dialog answers, as every test starts with.
void prepareCleanBench();

}  // namespace quendral::testkit
