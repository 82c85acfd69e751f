#include "dataset_maker/dataset_items.h"

#include <cmath>

#include "common/datasets/dataset.h"

namespace vh::grower {

int CountLeadingBlanks(const QString &text) {
  int n = 0;
  while (n < text.size() && text[n] == QLatin1Char(' ')) ++n;
  return n;
}

int ItemLevel(const QString &label) { return int(std::nearbyint(CountLeadingBlanks(label) / 4.0)); }

QString LabelAtLevel(const QString &label, int level) {
  return QString(4 * qMax(0, level), QLatin1Char(' ')) + label.mid(CountLeadingBlanks(label));
}

bool IsTerminal(const DatasetItem &item) {
  const QString f = item.file1.trimmed();
  return !(f.isEmpty() || f == QLatin1String(kNewItemLabel) || f == QLatin1String(kNoSecondFile) ||
           f == QLatin1String(kPlaceholder));
}

int CountTerminalItems(const QList<DatasetItem> &items) {
  int n = 0;
  for (const DatasetItem &i : items)
    if (IsTerminal(i)) ++n;
  return n;
}

QString ItemCountsText(const QList<DatasetItem> &items) {
  return QStringLiteral("Nodes: %1  |  Terminal: %2").arg(items.size()).arg(CountTerminalItems(items));
}

namespace {

// Nothing to shift, or the first item, which stays at the top level.
bool shiftRefused(const QList<DatasetItem> &items, int current, ShiftOutcome &out) {
  if (items.isEmpty() || current < 0) return true;
  out.firstItemRefused = current == 0;
  return out.firstItemRefused;
}

}  // namespace

ShiftOutcome ShiftRight(QList<DatasetItem> &items, int current, const QList<int> &selected) {
  ShiftOutcome out;
  if (shiftRefused(items, current, out)) return out;
  for (int p : selected) {
    if (p < 0 || p >= items.size()) continue;
    // The first item is refused without a word, and a refusal ends the command.
    if (p == 0) break;
    const int level = ItemLevel(items[p].label);
    if (ItemLevel(items[p - 1].label) < level) {
      out.tooDeep = true;
      break;
    }
    items[p].label = LabelAtLevel(items[p].label, level + 1);
    ++out.shifted;
  }
  return out;
}

ShiftOutcome ShiftLeft(QList<DatasetItem> &items, int current, const QList<int> &selected) {
  ShiftOutcome out;
  if (shiftRefused(items, current, out)) return out;
  for (int p : selected) {
    if (p < 0 || p >= items.size()) continue;
    const int level = ItemLevel(items[p].label);
    if (level == 0) continue;
    items[p].label = LabelAtLevel(items[p].label, level - 1);
    ++out.shifted;
  }
  return out;
}

int MoveItem(QList<DatasetItem> &items, int current, int delta) {
  int at = current;
  const int to = current + delta;
  if (current >= 0 && current < items.size() && to >= 0 && to < items.size()) {
    items.swapItemsAt(current, to);
    at = to;
  }
  if (!items.isEmpty()) items[0].label = items[0].label.trimmed();
  return at;
}

int InsertNewItem(QList<DatasetItem> &items, int position, int kind) {
  DatasetItem fresh{QString::fromLatin1(kNewItemLabel)};
  fresh.addedUnnamed = true;
  if (position < 0 || position >= items.size()) {
    if (kind == 9) return -1;
    items.append(fresh);
    return int(items.size() - 1);
  }
  items.insert(position, kind == 9 ? items[position] : fresh);
  return position;
}

void InsertAfter(QList<DatasetItem> &items, int position, const QList<DatasetItem> &entries) {
  const int at = qBound(0, position + 1, int(items.size()));
  for (int i = 0; i < entries.size(); ++i) items.insert(at + i, entries[i]);
}

QList<DatasetItem> ItemsFromNames(const QStringList &names) {
  QList<DatasetItem> out;
  for (const QString &n : names) {
    if (n.isEmpty()) continue;
    const qsizetype dot = n.indexOf(QLatin1Char('.'));
    out << DatasetItem{dot < 0 ? n : n.left(dot), n, QString::fromLatin1(kNoSecondFile)};
  }
  return out;
}

QString datasetBytesFault(const QByteArray &bytes) {
  // The readers' own rule, so that a file Varnholt opens opens here too.
  return isDatasetText(bytes) ? QString() : QStringLiteral("It holds binary data and is no dataset.");
}

LoadedDataset ReadDatasetBytes(const QByteArray &bytes) {
  EditableDataset e = parseEditableDataset(bytes);
  LoadedDataset out;
  for (const QString &l : e.comment) out.comment += l + QStringLiteral("\r\n");
  out.header = std::move(e.header);
  out.danglingLines = e.danglingLines;
  out.items.reserve(e.nodes.size());
  for (DatasetWriteNode &n : e.nodes)
    out.items << DatasetItem{std::move(n.labelLine), std::move(n.fileName), std::move(n.extra)};
  return out;
}

void ApplyHeader(DatasetValues &v, const QStringList &h) {
  const auto num = [](const QString &line) { return headerNumber(line); };
  QString *texts[] = {&v.HomeFolder, &v.SplashFile, &v.ManualFile, &v.FaqFile, &v.FactSheetFile, &v.BaseFontName};
  for (int i = 0; i < h.size() && i < kHeaderLines; ++i) {
    if (i < 6)
      *texts[i] = h[i];
    else if (i == 6)
      v.BaseFontSize = num(h[i]);
    else if (i == 7)
      v.ZoomFactor = num(h[i]);
    else if (i == 8)
      v.FileExtension = h[i];
    else if (i == 9)
      v.LevelsVisible = num(h[i]);
    else
      v.NodeIcons = num(h[i]);
  }
}

QString FirstUnwritableItem(const QList<DatasetItem> &items) {
  for (int i = 0; i < items.size(); ++i) {
    const DatasetItem &it = items[i];
    if (it.leftUnwritten()) continue;
    const auto name = [&] {
      return QStringLiteral("Item %1 (\"%2\")").arg(i + 1).arg(it.label.trimmed());
    };
    QString fault = nodeLineFault(it.label);
    if (!fault.isEmpty()) return name() + QStringLiteral(": its label ") + fault + QLatin1Char('.');
    for (const QString &f : {it.file1, it.file2}) {
      if (f.isEmpty()) continue;  // written as a placeholder
      fault = nodeLineFault(f);
      if (!fault.isEmpty()) return name() + QStringLiteral(": its file name \"") + f + QStringLiteral("\" ") + fault + QLatin1Char('.');
    }
  }
  return QString();
}

QString UnwritableValues(const DatasetValues &v) {
  if (holdsControlCharacter(v.DatasetComment))
    return QStringLiteral("Its comment holds a control character, which would make the file unreadable.");
  const std::pair<const char *, const QString *> lines[] = {
      {"home folder", &v.HomeFolder}, {"splash file", &v.SplashFile},   {"manual file", &v.ManualFile},
      {"FAQ file", &v.FaqFile},       {"fact sheet file", &v.FactSheetFile}, {"base font", &v.BaseFontName},
      {"file extension", &v.FileExtension}};
  for (const auto &[name, line] : lines) {
    // An empty or blank header line is a value, which the node rule refuses.
    const QString fault = line->trimmed().isEmpty() ? QString() : nodeLineFault(*line);
    if (!fault.isEmpty())
      return QStringLiteral("Its %1 \"%2\" %3.").arg(QLatin1String(name), *line, fault);
  }
  return QString();
}

void FillWriteDefaults(DatasetValues &v, const QString &currentFolder) {
  if (v.HomeFolder.isEmpty()) v.HomeFolder = currentFolder;
  for (QString *s : {&v.SplashFile, &v.ManualFile, &v.FaqFile, &v.FactSheetFile, &v.FileExtension})
    if (s->isEmpty()) *s = QString::fromLatin1(kAltNoEntry);
}

QByteArray DatasetFileBytes(const DatasetValues &v, const QList<DatasetItem> &items, const QString &ownPath) {
  QStringList comment;
  if (!v.DatasetComment.isEmpty()) {
    QString text = v.DatasetComment;
    text.remove(QLatin1Char('\n'));
    comment = text.split(QLatin1Char('\r'));
    if (comment.last().isEmpty()) comment.removeLast();
  }
  const QStringList header{v.HomeFolder,   v.SplashFile,    v.ManualFile,
                           v.FaqFile,      v.FactSheetFile, v.BaseFontName,
                           QString::number(v.BaseFontSize), QString::number(v.ZoomFactor),
                           v.FileExtension, QString::number(v.LevelsVisible), QString::number(v.NodeIcons)};
  QList<DatasetWriteNode> nodes;
  QList<int> numbers;
  for (int i = 0; i < items.size(); ++i) {
    const DatasetItem &it = items[i];
    if (it.leftUnwritten()) continue;
    nodes << DatasetWriteNode{{}, it.label, it.file1.isEmpty() ? QString::fromLatin1(kPlaceholder) : it.file1,
                              it.file2.isEmpty() ? QString::fromLatin1(kNoSecondFile) : it.file2};
    numbers << i + 1;
  }
  DatasetDocument doc = makerDataset(comment, header, nodes, ownPath);
  for (int i = 0; i < doc.nodes.size(); ++i)
    doc.nodes[i].commentsBefore[1] = QStringLiteral("; File No.: ") + QString::number(numbers[i]);
  return serializeDataset(doc);
}

QString SuggestedSaveName(const QString &datasetPath) {
  const qsizetype dot = datasetPath.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? QString() : datasetPath.left(dot + 1)) + QStringLiteral("vhx");
}

}  // namespace vh::grower
