#pragma once
// The fragment history "VH_Hunter-List.lst": the drop-down list of the
// fragment box, one fragment a line, kept between runs.

#include <QString>
#include <QStringList>
#include <optional>

namespace vh::hunter {

// A list grown to this many entries is cut back to its first
// kHistoryKept when read.
inline constexpr int kHistoryCutAt = 49;
inline constexpr int kHistoryKept = 12;
// Only the start of a larger file is read: 49 fragments need far less.
inline constexpr qint64 kHistoryReadBytes = 1 << 20;

// "<program folder>/VH_Hunter-List.lst".
QString fragmentHistoryPath();

// The non-empty lines in order; when the 49th has been taken the list keeps
// its first 12 and reading stops.  A missing or unreadable file gives none;
// one that could not be read, or whose end lies beyond kHistoryReadBytes
// before a 49th entry, is also kept from writeFragmentHistory.
QStringList readFragmentHistory(const QString &path);
// Every entry a line with CR LF, whole or not at all; line breaks inside an
// entry are dropped.  False with the reason when it fails.
bool writeFragmentHistory(const QString &path, const QStringList &entries, QString *error = nullptr);

// The first entry that begins with the typed text, case ignored.
std::optional<QString> completionFor(const QStringList &entries, const QString &typed);

// Every blank of the text replaced by "_".
QString SpacesToUnderscores(const QString &text);

}  // namespace vh::hunter
