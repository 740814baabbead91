// The menu "棋谱合并": setting the mother record and merging into it.
#include "library/record_merge.h"
#include "shell/daro.h"
#include "shell/file_helpers.h"

namespace pawnkin {

RecordMerge::RecordMerge(Daro& d) : d(d) {
  menu.entries = {
      {"menu_kifu_hebing_open", &menu_kifu_hebing_open, [this] { menu_kifu_hebing_open_Click(); }},
      {"menu_kifu_hebing_set", &menu_kifu_hebing_set, [this] { menu_kifu_hebing_set_Click(); }},
      {"menu_kifu_hebing_HB", &menu_kifu_hebing_HB, [this] { menu_kifu_hebing_HB_Click(); }},
  };
  d.menus.add(menu);
}

void RecordMerge::menu_kifu_hebing_open_Click() {
  if (d.file.menu_file_open_Click()) menu_kifu_hebing_set_Click();
}

void RecordMerge::menu_kifu_hebing_set_Click() {
  Mother = copy_nodes(d.rec);
  MotherPath = d.rec.RecordFileName;
  menu_kifu_hebing_HB.text = merge_caption(get_file_title(MotherPath));
}

void RecordMerge::menu_kifu_hebing_HB_Click() {
  const MergeResult m = merge_into_mother(d.rec, d.rec.RecordFileName, Mother, MotherPath);
  if (!m.ok()) {
    d.ui.message(merge_refusal_text(m.refusal), MsgButtons::Ok);
    return;
  }
  d.ui.message(nodes_added_text(m.added), MsgButtons::Ok);
  if (!mother_needs_saving(m, Mother, d.rec)) return;
  // The board now holds the merged mother, under the mother's own name, so a
  // later save cannot write it over the record that was merged.
  d.rec = copy_nodes(Mother);
  d.rec.RecordFileName = MotherPath;
  d.rec.CurrentNode = 1;
  d.record.record_replaced(kSourceOwn);
  d.file.pcgo_save(MotherPath, 1);
  d.nav.SHOW_QIPU_ks(d.rec.NodeCount);
  d.nav.cmdTP_PALY_tree(0);
}

}  // namespace pawnkin
