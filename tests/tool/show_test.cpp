// pawnkin-tool show: a record file as tab-separated text, one line per node.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "record/record_file.h"
#include "tool_run.h"

namespace pawnkin {
namespace {

using testing_support::run_tool_args;
using testing_support::ToolRun;

// The template file is passed to write_record_file along with the record when the test writes its
// file.
const std::string kTemplate = PAWNKIN_BINARY_DIR "/系统数据/KQP.ppgo";

TEST(ToolShow, GivenARecordThenOneLinePerNodeInSlotOrderWithItsFields) {
  QTemporaryDir tmp;
  GameRecord r;
  // The root gets key "5111," and black as the side. Node 4, a child of node 2, is deleted below,
  // so the output lists only slots 1 to 3.
  new_record(r, "5111,", kBlack);
  add_child_node(r, 1, "5756", "5111,5821,");
  add_child_node(r, 1, "5857", "5111,5721,");
  add_child_node(r, 2, "5151", "5111,5821,");  // a Pass
  // A tab inside the name is printed as "\t", so it cannot be read as a column break.
  r.node(2).MC = "（国王\t出征）";
  r.node(3).MC = "dropped";
  r.node(2).SM = "<p>第一行</p><p>a\\b</p>";
  r.node(3).SM = "plain\r\nnext";
  r.node(2).BJ = "<PDF>44⊙<PDE>";
  r.node(3).MOV2 = "Ke7";
  delete_NODE(r, 4);
  const std::string path = tmp.path().toStdString() + "/show me.pcgo";
  std::string err;
  ASSERT_TRUE(write_record_file(path, kTemplate, r, &err)) << err;

  const ToolRun run = run_tool_args({"show", path});
  EXPECT_EQ(run.status, 0) << run.err;
  // Comments are flattened to one field: paragraphs become "\n", a backslash is doubled and CRLF
  // becomes "\r\n". Slot 3's name column is empty.
  EXPECT_EQ(run.out,
            "slot\tparent\tmove\tsan\tname\tmarks\tkey\tcomment\n"
            "1\t2\t00\t1111\t\t\t5111,\t\n"
            "2\t1\t5756\t\t（国王\\t出征）\t<PDF>44⊙<PDE>\t5111,5821,\t第一行\\na\\\\b\n"
            "3\t1\t5857\tKe7\t\t\t5111,5721,\tplain\\r\\nnext\n");
}

TEST(ToolShow, GivenNoRecordThenTheProgramsMessageAndStatusOne) {
  QTemporaryDir tmp;
  const std::string junk = tmp.path().toStdString() + "/junk.pcgo";
  std::ofstream(junk) << "not a record";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string errStart;
  };
  // A damaged file and a missing file give the program's own message with status 1; no file
  // argument gives the usage line with status 2.
  const Case cases[] = {
      {{"show", junk}, 1, "棋谱文件已损坏，无法打开！"},
      {{"show", tmp.path().toStdString() + "/none.pcgo"}, 1, "文件不存在！"},
      {{"show"}, 2, "usage: pawnkin-tool show FILE.pcgo"},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_tool_args(c.args);
    EXPECT_EQ(run.status, c.status) << c.errStart;
    EXPECT_EQ(run.out, "") << c.errStart;
    EXPECT_NE(run.err.find(c.errStart), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace pawnkin
