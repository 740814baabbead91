#include "mkdata.h"
namespace pawnkin::mkdata {
bool make_templates(const QString&, Output&, QString*) { return true; }
}
