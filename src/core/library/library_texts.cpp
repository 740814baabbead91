/*
 * Maps each LibraryText reason to its fixed Chinese message, and builds the messages that carry a
 * number or a name. The fixed messages are returned exactly as written. The templated ones fill
 * the places %1 and %2 through tr_args. Messages that span several lines, such as the Yes/No
 * questions that give each choice its own line, join those lines with CRLF breaks.
 */
#include "library/library_texts.h"

#include "shell/language.h"

namespace pawnkin {

namespace {
constexpr const char* kBreak = "\r\n";
}

std::string library_text(LibraryText t) {
  // Held as a std::string so that "literal" + br concatenates; adding two character pointers would
  // not compile.
  const std::string br = kBreak;
  switch (t) {
    case LibraryText::NoCollection:
      return "请打开棋谱啊，大哥！";
    case LibraryText::PlyLimitQuestion:
      return "是：提取前20回合到总开局库" + br + "否：提取前80回合到分库";
    case LibraryText::LoadFirstQuestion:
      return "是否载入已经有的布局库前20回合？";
    case LibraryText::LoadFirstHint:
      return "载入后再按本命令！";
    case LibraryText::SaveTitle:
      return "保存的布局库名称";
    case LibraryText::OpenTitle:
      return "选择要打开的棋谱文件";
    case LibraryText::MissingFile:
      return "文件不存在！";
    case LibraryText::DamagedLibrary:
      return "布局库文件已损坏，无法打开！";
    case LibraryText::NoMother:
      return "没有设置母谱合并个屁啊？";
    case LibraryText::DifferentStart:
      return "开始局面不相同，怎么合并？";
    case LibraryText::EmptyRecord:
      return "空谱合并个屁啊？";
    case LibraryText::SameRecord:
      return "同一个谱合并个屁啊？";
    case LibraryText::TooManyPairs:
      return "棋谱太大，合并要走的节点超过10000个，没有合并。";
    case LibraryText::MotherFull:
      return "母谱节点会超过10000个，没有合并。";
    case LibraryText::RecordFull:
      return "棋谱节点太多，没有合并。";
    case LibraryText::NoRecord:
      return "没有棋谱";
    case LibraryText::NoKeys:
      return "外部棋谱如PGN格式不支持该操作";
    case LibraryText::SearchQuestion:
      return "是：只查有变化的" + br + "否：包括没变化的";
    case LibraryText::ReturnToQuery:
      return "返回查询节点";
    case LibraryText::NoSearchYet:
      return "没有查询结果" + br + "先在棋盘上点右键盘点查找同形同先" + br +
             "提醒：大部分棋谱用不到此功能" + br;
    case LibraryText::BeyondResults:
      return "一片空白";
    case LibraryText::NothingFound:
      return "没有这样的节点";
    case LibraryText::ClipboardEmpty:
      return "粘贴板没货啊，大哥！";
    case LibraryText::PasteQuestion:
      return "对已经有的共同节点信息怎么办" + br + "是：覆盖" + br + "否：保持" + br +
             "本功能暂时没有完成！" + br;
    case LibraryText::SideDiffers:
      return "先后手不一样，大哥！";
    case LibraryText::PositionDiffers:
      return "局面不一样，大哥！";
    case LibraryText::StartDiffers:
      return "开始摆子局面不相同，无法合并！";
    case LibraryText::ParkQuestion:
      return "是：寄存到此处" + br + "否：打开棋谱" + br + "取消：搞错了" + br;
    case LibraryText::ParkDuringSetup:
      return "摆子结束，保存棋谱，或打开棋谱，或点课程树！";
    case LibraryText::ParkNoFile:
      return "请打开棋谱";
    case LibraryText::ParkForeign:
      return "外部棋谱如PGN不支持本功能！";
    case LibraryText::ParkEmptyPlace:
      return "空空如也！";
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an int; it
  // gives an empty string.
  return {};
}

std::string library_saved_text(int count) {
  // The count is turned into decimal text before it fills %1, so 1234 entries gives "ok saved
  // 布局库1234".
  return tr_args("ok saved  布局库%1", {std::to_string(count)});
}

std::string library_save_failed_text(const std::string& why) {
  return tr_args("布局库没有保存：%1", {why});
}

std::string cut_short_games_text(int count) {
  return tr_args("有走不通的棋步、只提取了前面部分的棋谱：%1", {std::to_string(count)});
}

std::string nodes_added_text(int count) {
  return tr_args("%1个新节点加入了。", {std::to_string(count)});
}

std::string merge_caption(const std::string& motherTitle) {
  return tr_args("合并到母谱（%1）", {motherTitle});
}

std::string found_nodes_text(int n) {
  // Only the first sentence goes through tr_args; the line break and the hint are appended
  // afterwards, so the result ends with a break.
  return tr_args("发现这样的节点共（%1）个", {std::to_string(n)}) + kBreak + "请点棋盘上方e上侧" +
         kBreak;
}

std::string same_position_caption(const std::string& what) {
  // `what` is passed through shown_text before it fills the place.
  return tr_args("同形同先= （%1）", {shown_text(what)});
}

// A fixed caption that does not go through tr_args.
std::string parking_caption_empty() {
  return "棋谱寄存列表  （点此寄存）（点此打开）";
}

std::string parking_caption(const std::string& a, const std::string& b) {
  // The node name `a` fills the first bracket and the file title `b` fills the second.
  return tr_args("棋谱寄存列表  （%1） （%2）", {a, b});
}

}  // namespace pawnkin
