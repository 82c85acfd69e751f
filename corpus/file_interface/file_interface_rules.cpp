#include <QDir>
#include <QFileInfo>

#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "corpus/file_interface/file_interface.h"

namespace vh::corpus {

namespace {
QStringList withAll(const char *first) { return {QString::fromLatin1(first), QStringLiteral("*.*")}; }

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Counts show "0" rather than nothing.
QString countText(double n, const char *pattern) {
  return n == 0 ? QStringLiteral("0") : formatNumber(n, QString::fromLatin1(pattern));
}
QString fileCount(int n) { return countText(n, "###,###"); }
}  // namespace

FileInterfaceMode fileInterfaceMode(int mode) {
  FileInterfaceMode m;
  switch (mode) {
    case 0:
      m.patterns = QStringList{"*.vhx", "*.*", "*.lst", "*.txt;*.asc", "*.doc;*.docx", "*.rtf;*.doc;*.docx",
                               "*.htm;*.html", "*.htm;*.html;*.xhtml"};
      return m;
    case 1: m.patterns = withAll("*.dbf"); break;
    case 2: m.patterns = withAll("*.jpg;*.bmp;*.gif;*.png"); break;
    case 4: m.patterns = withAll("*.lst"); break;
    case 6: m.patterns = withAll("*.lst"); break;
    case 7: m.patterns = withAll("*.tbx"); break;
    case 8:
      m.patterns = QStringList{"*.*", "*.vhx", "*.rtf", "*.txt;*.asc", "*.htm;*.html"};
      return m;
    case 10: m.patterns = withAll("*.htm"); break;
    case 11: m.patterns = withAll("*.txt;*.asc"); break;
    case 19: m.patterns = withAll("*.htm"); break;
    case 29: m.patterns = withAll("*.htm"); m.startsAtOutputFolder = true; return m;
    case 20: m.patterns = withAll("*.txt"); return m;
    case 21: m.patterns = withAll("*.cfg"); return m;
    case 55: m.patterns = withAll("*.xls"); m.startsAtOutputFolder = true; return m;
    case 68: m.patterns = withAll("*.sel"); break;
    case 99: m.patterns = QStringList{QStringLiteral("*.*")}; return m;
    case 100: m.patterns = QStringList{QStringLiteral("*.*")}; m.startsAtOutputFolder = true; return m;
    case 101: return m;  // the pattern box stays empty
    case 111: m.patterns = withAll("*.dbr"); m.startsAtOutputFolder = true; return m;
    case 112: m.patterns = withAll("*.dtx"); m.startsAtOutputFolder = true; return m;
    case 113: m.patterns = withAll("*.mac"); m.startsAtOutputFolder = true; return m;
    default: m.patterns = QStringList{QStringLiteral("*.*")}; return m;
  }
  // The modes that break out of the switch open at the output folder and
  // leave "&Load selected item" off.
  m.startsAtOutputFolder = true;
  m.loadSelectedItem = false;
  return m;
}

QString fileInterfaceCaption(int mode, bool saving, int n, double totalBytes) {
  const QString sep = QStringLiteral("  |  ");
  QString c;
  switch (mode) {
    case 0:
      c = QString::fromLatin1(saving ? "Save" : "Retrieve") + QStringLiteral(" the dataset file of a corpus |  ") +
          fileCount(n) + QStringLiteral(" files matching *.VHX");
      break;
    case 1: c = "Retrieve/save database" + sep + fileCount(n) + " files matching *.DBF"; break;
    case 2: c = "Get wallpaper file" + sep + fileCount(n) + " files matching *.JPG, etc."; break;
    case 4: c = "Get history file" + sep + fileCount(n) + " files matching *.HST, etc."; break;
    case 6:
      c = "Get/save input word/concordance/stop word/web sites/history/retrieval list, etc." + sep + fileCount(n) +
          " files matching *.LST, etc.";
      break;
    case 7: c = "Retrieve table file" + sep + fileCount(n) + " files matching *.TBX, etc."; break;
    case 8: c = "Direct load text file" + sep + fileCount(n) + " files matching *.*"; break;
    case 10: c = "Load an internet file" + sep + fileCount(n) + " files matching *.htm"; break;
    case 11: c = "Load a text file" + sep + fileCount(n) + " files matching *.txt"; break;
    case 19:
    case 29: c = "Save HTML file to disk" + sep + fileCount(n) + " files matching *.htm"; break;
    case 99: c = "Directory lister" + sep + fileCount(n) + " files matching *.*"; break;
    case 100: c = QStringLiteral("Select folder to use as output target"); break;
    case 111: c = "Get report form" + sep + fileCount(n) + " files matching *.DBR"; break;
    case 112: c = "Get delimited text file" + sep + fileCount(n) + " files matching *.DTX"; break;
    case 113: c = "Get macro list" + sep + fileCount(n) + " files matching *.MAC"; break;
    default: break;
  }
  return c + QStringLiteral("  |  Total size: ") + countText(totalBytes, "###,###,###");
}

QString fileInterfaceStartFolder(int mode, bool saving, const QString &startFolder, const QString &outputFolder,
                                 const QString &currentFolder) {
  QString folder = currentFolder;
  const QString wanted = fileInterfaceMode(mode).startsAtOutputFolder ? outputFolder : startFolder;
  if (isFolder(wanted)) folder = wanted;
  if (saving && isFolder(outputFolder)) folder = outputFolder;
  return QDir::cleanPath(folder);
}

QString saveNameFromInput(const QString &input) {
  const qsizetype cut = qMax(input.lastIndexOf(QLatin1Char('\\')), input.lastIndexOf(QLatin1Char('/')));
  return cut >= 0 ? input.mid(cut + 1) : input;
}

QString overwriteQuestion(const QString &name, qint64 size, const QDateTime &modified, const QString &folder) {
  return QStringLiteral("The following file exists on disk :\r\n\r\n") + name + QStringLiteral("\r\n\r\nFile size  ") +
         formatNumber(double(size), QStringLiteral("###,###,###")) + QStringLiteral("    Archived  ") +
         formatDateTime(modified, QStringLiteral("m/d/yyyy h:nn:ss AM/PM")) +
         QStringLiteral("\t\r\n\r\nDo you wish to overwrite it ?\r\n\r\nCurrent directory :\r\n\r\n") +
         QDir::toNativeSeparators(folder) + QStringLiteral("\r\n\r\n");
}

QString notADatasetMessage(const QString &file) {
  return QStringLiteral("The following file you have chosen is not a dataset.\r\n\r\n") + file +
         QStringLiteral("\r\n\r\nThe extension is not \".vhx\", try another file or\r\n"
                        "load a file directly (via Shift-F12) if you wish.\r\n");
}

QString largeListQuestion(const QString &name) {
  return QStringLiteral("This LST file is over 100KB in size.\r\n\r\nDo you still wish to load it?\r\n\r\n") + name;
}

QString bigFileQuestion(const QString &path, qint64 size) {
  return QStringLiteral("File name: ") + QFileInfo(path).fileName() + QStringLiteral("\t\r\n\r\nFile size:    ") +
         formatNumber(double(size) / 1000.0, QStringLiteral("###,###")) +
         QStringLiteral(" KB\r\n\r\nView this large file ?\r\n");
}

bool LoadBigFile(const QString &path) {
  const qint64 size = QFileInfo(path).size();
  if (size <= kBigFileBytes) return true;
  return msgBox(bigFileQuestion(path, size), mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

}  // namespace vh::corpus
