/*
 * Builds the speech-engine window's texts and handles its two buttons, which show apt-get commands
 * and then recheck the voices. The help text puts kEnginePackages into its install line. The
 * status line names the language's espeak voice and whether it works.
 */
#include "speech/engine_window.h"

#include "shell/daro.h"
#include "shell/language.h"
#include "speech/espeak_synth.h"

namespace pawnkin {

std::string engine_help_text() {
  return std::string(
             "小朋友，要让棋子开口说话，电脑上需要装好语音引擎 espeak-ng 和它的中文、英文语音。\n"
             "\n"
             "安装帮助：\n"
             "  请大人在终端里运行：\n"
             "  sudo apt-get install ") +
         kEnginePackages +
         "\n"
         "  装好以后点主程序，设置，永久设置，点“应用设置”，就能听到声音了。\n"
         "\n"
         "卸载帮助：\n"
         "  sudo apt-get remove espeak-ng\n"
         "  （语音数据 espeak-ng-data 也给别的软件用，一般不要卸载。）\n"
         "\n"
         "疑难问题：\n"
         "  装好了还是没有声音：看看电脑的音量和耳机，再试一下“3 跟我说说话”。\n"
         "  没有声卡的电脑也能正常下棋，只是听不到声音。\n"
         "\n"
         "系统设置：\n"
         "  设置，永久设置，语音提示功能：关闭、少量说话、尽量多说；英文语速和提示间隔也在那里。\n"
         "\n"
         "如果问题还是无法解决，点主程序，设置，\n"
         "永久设置，关闭语音提示功能。\n"
         "确保软件正常运行。";
}

std::string engine_status_line(SpeechLang lang, bool works) {
  // The status word goes through shown_text; tr_args then puts the voice name in %1 and that
  // status in %2.
  const std::string status = shown_text(works ? "可以使用" : "还不能用，请按下面的帮助安装");
  return tr_args(lang == SpeechLang::Chinese ? "中文语音（%1）：%2" : "英文语音（%1）：%2",
                 {espeak_voice_name(lang), status});
}

void Form_load_tts_Command_Click(Daro& d, SpeechLang lang) {
  // Checked first: an installed voice leads to the removal question, a missing one straight to the
  // install command.
  const bool works = espeak_voice_available(lang);
  if (works) {
    if (d.ui.message(kEngineUninstallQuestion, MsgButtons::YesNo, MsgIcon::Question) !=
        MsgAnswer::Yes)
      return;
    d.ui.message("请在终端里运行 sudo apt-get remove espeak-ng 卸载", MsgButtons::Ok);
  } else {
    d.ui.message(tr_args("请在终端里运行 sudo apt-get install %1 安装", {kEnginePackages}),
                 MsgButtons::Ok);
  }
  // Reached after either message; a No answer returns earlier and skips this recheck.
  d.voices.test_load_tts(0);
}

}  // namespace pawnkin
