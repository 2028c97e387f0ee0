// Any texts in a screen's entries, then both "Show" buttons of every screen: nothing
// may crash or hang, no panel may be handed a coordinate that is not finite, and no
// entry or echo box may show an infinity or a NaN.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "onedim/infinite_walls_screen.h"
#include "onedim/step_wall_screen.h"
#include "plot/memory_controls.h"
#include "render3d/surface_window.h"
#include "twodim/two_dim_screen.h"

namespace {

constexpr std::array<const char*, 8> kEntries = {"Text2",  "Text4",  "Text6",  "Text8",
                                                 "Text10", "Text12", "Text14", "Text16"};
constexpr std::array<const char*, 14> kBoxes = {"Text2",  "Text4",  "Text6",  "Text8",  "Text10",
                                                "Text12", "Text14", "Text16", "Text23", "Text24",
                                                "Text25", "Text26", "Text27", "Text28"};
constexpr std::array<const char*, 7> kPanels = {"Picture1", "Picture2", "Picture3", "Picture4",
                                                "Picture6", "Picture7", "Picture8"};

quellor::MemoryControls window() {
  quellor::MemoryControls ui;
  return ui;
}

// One line of the input per entry, upper row first.
void typeEntries(quellor::MemoryControls& ui, std::string_view input) {
  for (const char* name : kEntries) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    ui.field(name).setText(input.substr(0, end));
    input.remove_prefix(end < input.size() ? end + 1 : end);
  }
}

// What the program wrote, not what was typed: an entry left as typed may hold any text.
void check(quellor::MemoryControls& ui, std::string_view input) {
  for (const char* name : kPanels) {
    if (ui.panel(name).droppedOps() != 0) {
      std::abort();
    }
  }
  auto typed = window();
  typeEntries(typed, input);
  for (const char* name : kBoxes) {
    const std::string text = ui.field(name).text();
    if (text == typed.field(name).text()) {
      continue;
    }
    for (const char* bad : {"inf", "INF", "nan", "NAN"}) {
      if (text.find(bad) != std::string::npos) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  {
    auto ui = window();
    typeEntries(ui, input);
    quellor::InfiniteWallsScreen screen;
    screen.showUpper(ui);
    typeEntries(ui, input);  // the upper press emptied the lower row
    screen.showLower(ui);
    check(ui, input);
  }
  {
    auto ui = window();
    typeEntries(ui, input);
    quellor::StepWallScreen screen;
    screen.showUpper(ui);
    typeEntries(ui, input);
    screen.showLower(ui);
    check(ui, input);
  }
  {
    auto ui = window();
    typeEntries(ui, input);
    quellor::SurfaceWindow surfaces;
    quellor::TwoDimScreen screen(surfaces);
    screen.showUpper(ui);
    typeEntries(ui, input);
    screen.showLower(ui);
    check(ui, input);
  }
  return 0;
}
