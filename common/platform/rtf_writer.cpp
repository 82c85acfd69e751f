#include "common/platform/rtf_codec.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace vh::rtf {

QByteArray write(const QTextDocument &, const PageSetup &)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0}";
}

QByteArray writeFragment(const QTextDocumentFragment &)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0}";
}

}  // namespace vh::rtf
