// The speech-engine window Form_load_tts ("安装语音引擎"): how to install the
// Debian voice packages, and whether each language's voice works now. The
// program never installs or removes anything itself: its buttons tell the
// user the command to run.
#pragma once

#include <string>

#include "speech/speech_text.h"

namespace pawnkin {

class Daro;

// The window's title and the question its buttons ask when a voice is installed.
inline constexpr const char* kEngineWindowTitle = "安装语音引擎";
inline constexpr const char* kEngineUninstallQuestion = "引擎已经安装，是否卸载？";
inline constexpr const char* kEnginePackages = "espeak-ng espeak-ng-data libespeak-ng1";

// The window's help text: "安装帮助：", "卸载帮助：", "疑难问题：", "系统设置："
// with their lines, then the closing lines.
std::string engine_help_text();

// One line per language, in the interface language: whether its voice works
// now, e.g. "中文语音（cmn-latn-pinyin）：可以使用".
std::string engine_status_line(SpeechLang lang, bool works);

// The buttons Command_cn / Command_en: when that language's voice works the
// user is first asked "引擎已经安装，是否卸载？" (No ends the command); then
// the message says which command installs (or removes) it. The voices are
// checked again afterwards.
void Form_load_tts_Command_Click(Daro& d, SpeechLang lang);

}  // namespace pawnkin
