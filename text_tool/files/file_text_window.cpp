#include "text_tool/files/file_text_window.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {
const QString kBytes = QStringLiteral("###,###,###");
QString bytes(qint64 n) { return formatNumber(double(n), kBytes); }
}  // namespace

int fileTextPages(int lastLine, int pageLength) {
  const int length = std::max(1, pageLength);
  return int(std::lround(double(lastLine) / double(length) + 1.0));
}

FileTextFacts fileTextFactsFor(const QString &path, TextControl &text, int pageLength, const QDateTime &now) {
  FileTextFacts f;
  f.path = path;
  const QFileInfo info(path);
  f.onDisk = !path.isEmpty() && info.isFile();
  f.diskSize = f.onDisk ? info.size() : 0;
  if (path.endsWith(QLatin1String(".RTF"), Qt::CaseInsensitive)) {
    // The whole text's rich-text form, whatever is selected.
    const int start = text.selStart(), length = text.selLength();
    text.setSelLength(0);
    f.memorySize = text.rtfSelText().size();
    text.setSelStart(start);
    text.setSelLength(length);
  } else {
    f.memorySize = text.text().size();
  }
  const int lastLine = text.lineFromChar(text.textLength());
  f.lines = lastLine + 1;
  f.pageLength = pageLength;
  f.pages = fileTextPages(lastLine, pageLength);
  f.currentFolder = QDir::currentPath();
  const DriveSpace space = GetDriveSpace(f.currentFolder);
  f.totalSpace = space.totalBytes;
  f.freeSpace = space.freeBytes;
  f.now = now;
  return f;
}

QStringList fileTextLines(const FileTextFacts &f) {
  QStringList out;
  if (f.onDisk) {
    out << QStringLiteral("Disk file         ") + QDir::toNativeSeparators(f.path)
        << QStringLiteral("Disk size       ") + bytes(f.diskSize);
  } else {
    out << QStringLiteral("File  \"") + QDir::toNativeSeparators(f.path) + QStringLiteral("\"  does not exist on disk");
  }
  out << QStringLiteral("Text                 ") + QDir::toNativeSeparators(f.path)
      << QStringLiteral("Memory         ") + bytes(f.memorySize) + QStringLiteral("    ( size in bytes )")
      << QStringLiteral("Lines               ") + bytes(f.lines)
      << QStringLiteral("Pages    ") + QString::number(f.pages) + QStringLiteral("     ( Page length ") +
             QLatin1Char(' ') + QString::number(f.pageLength) + QStringLiteral(" )")
      << QStringLiteral("Total space  ") + bytes(f.totalSpace) << QStringLiteral("Free space   ") + bytes(f.freeSpace)
      << QStringLiteral("Time   ") + formatTime(f.now.time(), QStringLiteral("hh:mm:ss"))
      << QStringLiteral("Date   ") + formatDate(f.now.date(), QStringLiteral("dddd, mmm d yyyy"));
  return out;
}

frmFileText::frmFileText(Workbench &wb, const FileTextFacts &facts, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileText"));
  setWindowTitle(QStringLiteral("Information about file (on disk) and text (in memory)"));
  auto *layout = new QVBoxLayout(this);
  for (const QString &line : fileTextLines(facts)) {
    auto *label = new QLabel(line, this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFacts << label;
    layout->addWidget(label);
  }
  lblCurrentDirectory = new QLabel(QDir::toNativeSeparators(facts.currentFolder), this);
  layout->addWidget(lblCurrentDirectory);
  layout->addWidget(new QLabel(QStringLiteral("( current directory )"), this));
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  SetWindowsColours(wb, this);
  ApplyUserFontToControls(this, 0);
  resize(std::max(sizeHint().width(), twipsToPixels(6000)), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmFileText::showForActiveText(Workbench &wb) {
  DocumentWindow *w = wb.activeDocument();
  if (!w) return;
  const FileTextFacts facts = fileTextFactsFor(w->Caption(), *w->rtfRichTextBox1,
                                               int(wb.settings.number(line::PageLength)), QDateTime::currentDateTime());
  frmFileText window(wb, facts, &wb.main());
  runModal(window);
  wb.FocusActiveText();
}

}  // namespace vh::workbench
