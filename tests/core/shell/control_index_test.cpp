// The control index names every control of the main window and the settings
// window, so that a widget named after a control is always bound to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shell/control_index.h"
#include "shell/settings_window.h"

namespace pawnkin {
namespace {

// Byte ranges of `whole` not covered by an indexed control nor by `others`;
// padding (less than a pointer's alignment) is ignored. A control added to the
// structure without its line in the index shows as such a gap.
template <class T>
std::vector<std::string> unindexed(const T& whole, const ControlIndex& index,
                                   std::vector<std::pair<const void*, std::size_t>> others) {
  const auto* base = reinterpret_cast<const char*>(&whole);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;  // begin, end
  std::vector<std::string> names;
  for (const NamedControl& c : index.all())
    ranges.push_back({std::size_t(reinterpret_cast<const char*>(c.control) - base),
                      std::size_t(reinterpret_cast<const char*>(c.control) - base) + c.bytes});
  for (auto [p, n] : others)
    ranges.push_back({std::size_t(static_cast<const char*>(p) - base),
                      std::size_t(static_cast<const char*>(p) - base) + n});
  std::sort(ranges.begin(), ranges.end());
  std::vector<std::string> gaps;
  std::size_t at = 0;
  for (auto [b, e] : ranges) {
    if (b >= at + alignof(void*))
      gaps.push_back("bytes " + std::to_string(at) + ".." + std::to_string(b));
    at = std::max(at, e);
  }
  if (sizeof(T) >= at + alignof(void*))
    gaps.push_back("bytes " + std::to_string(at) + ".." + std::to_string(sizeof(T)));
  return gaps;
}

TEST(ControlIndex, EveryControlOfTheWindowsHasItsName) {
  Controls c;
  const ControlIndex main = index_controls(c);
  EXPECT_EQ(unindexed(c, main, {{&c.PopupMenu, sizeof c.PopupMenu}}), std::vector<std::string>{})
      << "a control of Controls is missing from index_controls";
  FormSetControls s;
  const ControlIndex set = index_controls(s);
  EXPECT_EQ(unindexed(s, set, {{&s.Topmost, sizeof s.Topmost}}), std::vector<std::string>{})
      << "a control of FormSetControls is missing from index_controls";
}

TEST(ControlIndex, FindsControlsArrayElementsAndKinds) {
  Controls c;
  const ControlIndex i = index_controls(c);
  const struct {
    const char* name;
    const Control* control;
  } cases[] = {
      {"txt_sm", &c.txt_sm},
      {"Option_bjpd_0", &c.Option_bjpd[0]},
      {"Option_bjpd_5", &c.Option_bjpd[5]},
      {"pop_menu_dcbh0_8", &c.pop_menu_dcbh0[8]},
      {"Option_bjpd", nullptr},
      {"Option_bjpd_6", nullptr},
      {"", nullptr},
  };
  for (const auto& k : cases) {
    const NamedControl* found = i.find(k.name);
    EXPECT_EQ(found ? found->control : nullptr, k.control) << k.name;
  }
  EXPECT_EQ(i.find("Combo_ymjd")->list, &c.Combo_ymjd);
  EXPECT_EQ(i.find("txt_sm")->list, nullptr);
  FormSetControls s;
  EXPECT_EQ(index_controls(s).find("Slider_e")->slider, &s.Slider_e);
}

}  // namespace
}  // namespace pawnkin
