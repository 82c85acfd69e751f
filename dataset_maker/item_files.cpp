#include "dataset_maker/item_files.h"

#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "common/datasets/dataset.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh::grower {

QString ItemFilePath(const QString &baseFolder, const QString &name) {
  if (name.isEmpty()) return QString();
  return resolveListedPath(baseFolder, name);
}

QString ItemPresence(const QString &baseFolder, const QString &name, bool secondFile) {
  if (name.isEmpty() || (secondFile && name == QLatin1String(kNoSecondFile))) return QStringLiteral("NO");
  const QString path = ItemFilePath(baseFolder, name);
  return !path.isEmpty() && QFileInfo(path).isFile() ? QStringLiteral("YES") : QStringLiteral("NO");
}

std::optional<QString> NameBelowBaseFolder(const QString &baseFolder, const QString &path) {
  if (baseFolder.isEmpty() || path.isEmpty()) return std::nullopt;
  const QString base = QDir::cleanPath(QFileInfo(baseFolder).absoluteFilePath());
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  if (!file.startsWith(prefix) || file.size() == prefix.size()) return std::nullopt;
  return file.mid(prefix.size());
}

ItemViewer ViewerForFile(const QString &name) {
  const QString n = name.toUpper();
  const auto endsWithAny = [&](std::initializer_list<const char *> endings) {
    for (const char *e : endings)
      if (n.endsWith(QLatin1String(e))) return true;
    return false;
  };
  if (endsWithAny({".HTM", ".HTML"})) return ItemViewer::Browser;
  if (endsWithAny({".JPG", ".BMP", ".PNG", ".GIF", ".TIF"})) return ItemViewer::Image;
  if (endsWithAny({".WAV", ".MP3"})) return ItemViewer::Sound;
  return ItemViewer::Text;
}

QString HeaderValueFault(const QString &value) {
  if (value.isEmpty()) return QString();
  if (value.trimmed().isEmpty()) return QStringLiteral("holds only blanks");
  return nodeLineFault(value);
}

QString FileListText(const QString &datasetPath, const QList<DatasetItem> &items) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = crlf + QStringLiteral("List of files needed for tree: ") + datasetPath + crlf + crlf +
                 QStringLiteral("N.B.: \"->\" after node label means it is not terminal and has a placeholder as "
                                "file name (DUMMY.RTF).") +
                 crlf;
  for (int i = 0; i < items.size(); ++i) {
    const DatasetItem &it = items[i];
    text += crlf + it.label.mid(CountLeadingBlanks(it.label));
    if (i + 1 < items.size() && CountLeadingBlanks(items[i + 1].label) > CountLeadingBlanks(it.label))
      text += QStringLiteral(" ->");
    text += crlf + it.file1 + crlf + it.file2 + crlf;
  }
  return text;
}

QString TreeAsText(const QList<DatasetItem> &items) {
  QString text;
  for (const DatasetItem &it : items) text += it.label + QStringLiteral("\r\n");
  return text;
}

void ShowPlaceholderNote(QWidget *parent) {
  msgBox(QStringLiteral("The first file of the current node is DUMMY.RTF\r\n\r\n"
                        "This is just a placeholder and does not have to be checked on disk."),
         mb::OkOnly | mb::Information, QString(), parent);
}

}  // namespace vh::grower

namespace vh::grower {

int PreviewLevel(const QString &label) { return int(std::nearbyint(CountLeadingBlanks(label) / 4.0 + 1.0)); }

QList<PreviewPlace> PreviewTree(const QList<DatasetItem> &items) {
  QList<PreviewPlace> out(items.size());
  int lastAtLevel[7] = {-1, -1, -1, -1, -1, -1, -1};
  // How each node was added: beside its reference (true) or below it.
  QList<bool> besideReference(items.size(), false);
  int previous = -1;  // the node added just before
  for (int i = 0; i < items.size(); ++i) {
    const DatasetItem &it = items[i];
    PreviewPlace &p = out[i];
    p.level = PreviewLevel(it.label);
    p.folder = i == 0 || it.file1.contains(QLatin1String(kPlaceholder));
    // A label of blanks alone is still an item of its level: leaving it out
    // would hang the items below it under the wrong node.
    if (it.label.isEmpty()) continue;
    if (i == 0) {
      p.parent = -1;
      besideReference[i] = true;
    } else if (previous < 0) {
      continue;  // the first item got no node: nothing to hang from
    } else if (p.level == 1) {
      if (lastAtLevel[1] < 0) continue;
      p.parent = -1;
      besideReference[i] = true;
    } else if (p.level <= 6) {
      if (lastAtLevel[p.level - 1] < 0) continue;
      p.parent = lastAtLevel[p.level - 1];
    } else {
      // Deeper than the tree keeps track of: added to the node before in
      // the relation that node has to its own reference.
      besideReference[i] = besideReference[previous];
      p.parent = besideReference[previous] ? out[previous].parent : previous;
    }
    if (p.level >= 1 && p.level <= 6) lastAtLevel[p.level] = i;
    previous = i;
  }
  return out;
}

}  // namespace vh::grower

namespace vh::grower {

DatasetInfo DatasetInfoFor(const QString &datasetPath, const QList<DatasetItem> &items, bool saved,
                           const QDateTime &now) {
  DatasetInfo i;
  const QFileInfo file(datasetPath);
  i.name = file.fileName();
  if (!saved || !file.isFile()) {
    i.archived = QStringLiteral("(not yet saved!)");
    i.size = QStringLiteral("- - -");
  } else {
    i.archived = file.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    i.size = formatNumber(double(file.size()), QStringLiteral("###,###,###"));
  }
  i.nodes = QString::number(items.size());
  i.files = QString::number(CountTerminalItems(items));
  i.folder = file.absolutePath();
  i.time = now.toString(QStringLiteral("hh:mm:ss"));
  i.date = formatDateTime(now, QStringLiteral("dddd, mmm d yyyy"));
  return i;
}

QString DatasetInfoText(const DatasetInfo &i) {
  const QStringList lines = {QString(),
                             QStringLiteral("Name of VHX file: ") + i.name,
                             QStringLiteral("Archived: ") + i.archived,
                             QStringLiteral("Disk size: ") + i.size,
                             QStringLiteral("Folder: ") + i.folder,
                             QString(),
                             QStringLiteral("Nodes in tree; ") + i.nodes,
                             QStringLiteral("Files in tree: ") + i.files,
                             QString(),
                             QStringLiteral("Time: ") + i.time,
                             QStringLiteral("Date: ") + i.date,
                             QString()};
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace vh::grower
