// The control states of a window by name: the program binds each named widget
// to the control of the same name through this index, and its widget dump
// shows the control beside the widget. An element of a control array is named
// NAME_INDEX ("Option_bjpd_0", "Picture_qz_6").
//
// A control added to `Controls` or `FormSetControls` gets its line in
// control_index.cpp; the index's test finds a control that was forgotten.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/controls.h"

namespace pawnkin {

struct SliderControl;
struct FormSetControls;

struct NamedControl {
  std::string name;
  Control* control = nullptr;
  ListControl* list = nullptr;      // set for combo and list boxes
  SliderControl* slider = nullptr;  // set for sliders
  std::size_t bytes = 0;            // the size of the control's own object
};

class ControlIndex {
 public:
  void add(std::string name, Control& c);
  void add(std::string name, ListControl& c);
  void add(std::string name, SliderControl& c);
  template <std::size_t N>
  void add(const std::string& name, Control (&array)[N]) {
    for (std::size_t i = 0; i < N; ++i) add(name + "_" + std::to_string(i), array[i]);
  }

  // The control of that name, or null.
  const NamedControl* find(std::string_view name) const;
  const std::vector<NamedControl>& all() const { return all_; }

 private:
  void put(NamedControl c);
  std::vector<NamedControl> all_;
  std::unordered_map<std::string, std::size_t> byName_;
};

// The main window's controls (with those of its secondary windows that live
// in `Controls`).
ControlIndex index_controls(Controls& c);
// The settings window's controls.
ControlIndex index_controls(FormSetControls& c);

}  // namespace pawnkin
