#include "common/text_windows/auto_replace_list.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QStringMatcher>
#include <QTreeWidget>

#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
}

QList<ReplacementPair> readReplacementList(const QByteArray &bytes) {
  QList<ReplacementPair> pairs;
  bool wantInsert = false;
  qsizetype at = 0;
  const qsizetype size = bytes.size();
  while (at < size) {
    qsizetype end = at;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const QByteArrayView line(bytes.constData() + at, end - at);
    at = end;
    if (at < size && bytes[at] == '\r') ++at;
    if (at < size && bytes[at] == '\n' && (at == end || bytes[at - 1] == '\r')) ++at;
    if (line.startsWith(';')) continue;
    const QString text = fromAnsi(line.data(), line.size());
    if (wantInsert) {
      pairs.last().insert = text;
      wantInsert = false;
    } else {
      pairs.append({text, QString()});
      wantInsert = true;
    }
  }
  return pairs;
}

std::optional<QByteArray> replacementListBytes(const QList<ReplacementPair> &pairs, const QString &path,
                                               QString *problem) {
  const auto refuse = [&](int number, const QString &why) -> std::optional<QByteArray> {
    if (problem) *problem = QStringLiteral("Entry %1 cannot be saved: %2").arg(number).arg(why);
    return std::nullopt;
  };
  QString text = QStringLiteral(";\r\n; File: ") + path + QStringLiteral("\r\n;\r\n");
  for (int i = 0; i < pairs.size(); ++i) {
    const ReplacementPair &p = pairs[i];
    for (const QString *s : {&p.find, &p.insert})
      if (s->contains(u'\r') || s->contains(u'\n')) return refuse(i + 1, QStringLiteral("it holds a line break."));
    if (p.find.startsWith(u';')) return refuse(i + 1, QStringLiteral("a string to find may not start with \";\"."));
    if (!ansiCanHold(p.find) || !ansiCanHold(p.insert))
      return refuse(i + 1, QStringLiteral("it holds a character the ANSI code page does not have."));
    text += p.find + QStringLiteral("\r\n") + p.insert + QStringLiteral("\r\n");
  }
  if (!ansiCanHold(path)) return refuse(0, QStringLiteral("the file's path holds a character the ANSI code page does not have."));
  return toAnsi(text);
}

QList<qsizetype> replacementFinds(const QString &text, const QString &find, qsizetype from,
                                  Qt::CaseSensitivity cs) {
  QList<qsizetype> finds;
  if (find.isEmpty()) return finds;
  const QStringMatcher matcher(find, cs);
  for (qsizetype at = matcher.indexIn(text, std::max<qsizetype>(from, 0)); at >= 0;
       at = matcher.indexIn(text, at + find.size()))
    finds.append(at);
  return finds;
}

QString replacedAt(const QString &text, const QList<qsizetype> &finds, qsizetype length, const QString &insert) {
  if (finds.isEmpty()) return text;
  QString out;
  out.reserve(text.size() + finds.size() * (insert.size() - length));
  qsizetype kept = 0;
  for (const qsizetype at : finds) {
    out.append(QStringView(text).mid(kept, at - kept));
    out.append(insert);
    kept = at + length;
  }
  out.append(QStringView(text).mid(kept));
  return out;
}

bool isReplacementBreak(QChar c) {
  // A rich-text document's raw text ends its paragraphs with U+2029 and
  // its soft line breaks with U+2028.
  return c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x2028);
}

QList<std::pair<qsizetype, qsizetype>> replacementPieces(const QString &text, qsizetype from, qsizetype size) {
  QList<std::pair<qsizetype, qsizetype>> pieces;
  qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
  while (at < text.size()) {
    qsizetype end = std::min(text.size(), at + std::max<qsizetype>(size, 1));
    // On to the end of the line the piece stops in.
    while (end < text.size() && !isReplacementBreak(text[end - 1])) ++end;
    if (end < text.size() && text[end - 1] == u'\r' && text[end] == u'\n') ++end;
    pieces.append({at, end});
    at = end;
  }
  return pieces;
}

bool runsByPieces(const QList<ReplacementPair> &pairs) {
  for (const ReplacementPair &p : pairs)
    if (std::any_of(p.find.cbegin(), p.find.cend(), isReplacementBreak)) return false;
  return true;
}

QString replacePairs(const QString &text, const QList<ReplacementPair> &pairs, qsizetype from,
                     Qt::CaseSensitivity cs, qsizetype *count) {
  qsizetype replaced = 0;
  const auto run = [&](QString piece) {
    for (const ReplacementPair &p : pairs) {
      const QList<qsizetype> finds = replacementFinds(piece, p.find, 0, cs);
      replaced += finds.size();
      piece = replacedAt(piece, finds, p.find.size(), p.insert);
    }
    return piece;
  };
  from = std::clamp<qsizetype>(from, 0, text.size());
  QString out;
  if (!runsByPieces(pairs)) {
    out = text.left(from) + run(text.mid(from));
  } else {
    out.reserve(text.size());
    out.append(QStringView(text).left(from));
    for (const auto &[start, end] : replacementPieces(text, from)) out.append(run(text.mid(start, end - start)));
  }
  if (count) *count = replaced;
  return out;
}

QString replacementEntryKey(int number) { return QStringLiteral("K_ ") + QString::number(number); }

void SetReplacementListColumns(QTreeWidget &list) {
  list.setColumnCount(2);
  list.setHeaderLabels({QStringLiteral("String to find"), QStringLiteral("String to insert")});
  list.setRootIsDecorated(false);
}

QList<ReplacementPair> replacementEntries(const QTreeWidget &list) {
  QList<ReplacementPair> pairs;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = list.topLevelItem(i);
    pairs.append({item->text(0), item->text(1)});
  }
  return pairs;
}

void FillReplacementList(QTreeWidget &list, const QList<ReplacementPair> &pairs) {
  list.clear();
  QList<QTreeWidgetItem *> items;
  items.reserve(pairs.size());
  for (int i = 0; i < pairs.size(); ++i) {
    auto *item = new QTreeWidgetItem({pairs[i].find, pairs[i].insert});
    item->setData(0, kKeyRole, replacementEntryKey(i + 1));
    items.append(item);
  }
  list.addTopLevelItems(items);
  if (!items.isEmpty()) {
    list.setCurrentItem(items.first());
    items.first()->setSelected(true);
  }
}

bool LoadReplacementList(QTreeWidget &list, const QString &path, QWidget *parent) {
  QFile file(path);
  if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), parent);
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), parent);
    return false;
  }
  FillReplacementList(list, readReplacementList(bytes));
  return true;
}

void ShowListGridLines(QTreeWidget &list) { showItemGridLines(&list); }

void SetListFullRowSelect(QTreeWidget &list) {
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setAllColumnsShowFocus(true);
}

void SelectAllReplacements(QTreeWidget &list) {
  if (list.selectionMode() == QAbstractItemView::SingleSelection ||
      list.selectionMode() == QAbstractItemView::NoSelection)
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.selectAll();
}

}  // namespace vh
