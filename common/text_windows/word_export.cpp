#include "common/text_windows/word_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/markup_export.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {

WordProcessorRunner &runnerSlot() {
  static WordProcessorRunner runner;
  return runner;
}

QString systemSoffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// Makes the footnotes in the copy: the text between the guillemets, with
// its look, becomes the note's.
int makeNote(TextControl &copy, int from, int to) {
  auto select = [&copy](int start, int end) {
    copy.setSelStart(start);
    copy.setSelLength(end - start);
  };
  select(from, to);
  const QByteArray markup = copy.rtfSelText();
  select(from + 1, to - 1);
  const QByteArray note = to - 1 > from + 1 ? copy.rtfSelText() : QByteArray("{\\rtf1 }");
  select(from, to);
  copy.setSelText(QString());
  const int before = copy.document()->characterCount();
  if (!copy.footnoteInsert(note)) {
    // Back as it was: nothing of the text is lost.
    select(from, from);
    copy.setRtfSelText(markup);
    return -1;
  }
  return from + copy.document()->characterCount() - before;
}

}  // namespace

void setWordProcessorRunner(WordProcessorRunner runner) { runnerSlot() = std::move(runner); }

bool StartWordProcessorOnExport(const QString &program, const QString &rtfPath, bool sayFailure) {
  const QStringList arguments{QStringLiteral("-n"), rtfPath};
  if (const WordProcessorRunner &runner = runnerSlot(); runner.open) return runner.open(program, arguments);
  const ProgramStart start{program, arguments, QFileInfo(rtfPath).absolutePath()};
  return sayFailure ? startProgramOrTell(start) : startProgramIn(start);
}

WordExportResult ExportTextToWordProcessor(TextControl &text, const QString &name, bool removeTocMarkers,
                                           const QString &folder) {
  WordExportResult r;
  QString dir = folder;
  if (dir.isEmpty()) {
    // Every user can write to the temporary folder: the name there may
    // already be someone else's (private_folder.h).
    dir = QDir(QDir::tempPath()).filePath(QStringLiteral("Varnholt export"));
    if (!takePrivateFolder(dir, &r.message)) return r;
  } else if (!QDir().mkpath(dir)) {
    r.message = QStringLiteral("The folder for the exported document cannot be made:\r\n\r\n") + dir;
    return r;
  }
  QString stem = QFileInfo(name).completeBaseName();
  if (stem.isEmpty()) stem = QStringLiteral("Untitled");
  r.rtfPath = QDir(dir).filePath(stem + QStringLiteral(".rtf"));

  // The copy: the whole text with its look and its page; the edited text
  // keeps its caret and selection.  The wait cursor goes before the word
  // processor starts: a start that fails is said in a box.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Kept whole: a selection made backwards has its caret at its start,
  // which its start and length alone would put at its end.
  const QTextCursor kept = text.editor()->textCursor();
  text.setSelLength(0);
  const QByteArray whole = text.rtfSelText();
  text.editor()->setTextCursor(kept);
  TextControl copy;
  copy.setRtfSelText(whole);
  copy.setPageWidth(text.pageWidth());
  copy.setPageHeight(text.pageHeight());
  copy.setPageMarginL(text.pageMarginL());
  copy.setPageMarginT(text.pageMarginT());
  copy.setPageMarginR(text.pageMarginR());
  copy.setPageMarginB(text.pageMarginB());
  WordMarkupOptions options;
  options.removeTocMarkers = removeTocMarkers;
  const Host &host = Host::current();
  options.tocMarker1 = host.keptValue(QStringLiteral("TocMarkerText"), QStringLiteral("§")).toString();
  options.tocMarker2 = host.keptValue(QStringLiteral("TocMarkerText2"), QStringLiteral("#")).toString();
  const MarkupCounts counts =
      convertMarkup(*copy.document(), options, [&copy](int from, int to) { return makeNote(copy, from, to); });

  const bool saved = saveTextWithPage(copy, r.rtfPath, 5);
  QApplication::restoreOverrideCursor();
  if (!saved) {
    r.message = QStringLiteral("The text could not be exported: the file was not written.\r\n\r\n") + r.rtfPath;
    return r;
  }
  r.written = true;
  const QString refused =
      counts.footnotesRefused > 0
          ? QStringLiteral("\r\n\r\n") + QString::number(counts.footnotesRefused) +
                QStringLiteral(" text(s) between guillemets could not become footnotes and were left as they are.")
          : QString();

  const WordProcessorRunner &runner = runnerSlot();
  const QString program = runner.locate ? runner.locate() : systemSoffice();
  if (program.isEmpty()) {
    r.message = QStringLiteral("No word processor was found (LibreOffice, package \"libreoffice-writer\"), so no "
                               "word-processor document was made.\r\n\r\nThe text with its footnotes and "
                               "formatting was written as RTF:\r\n\r\n") +
                r.rtfPath + refused;
    return r;
  }
  // A start that fails is said once, by the caller, with where the text is.
  r.opened = StartWordProcessorOnExport(program, r.rtfPath, false);
  if (!r.opened)
    r.message = QStringLiteral("The word processor could not be started. The document was written:\r\n\r\n") +
                r.rtfPath + refused;
  else if (!refused.isEmpty())
    r.message = refused.mid(4);
  return r;
}

frmExportToWord::frmExportToWord(const QString &filePath, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExportToWord"));
  setWindowTitle(QStringLiteral("Export to word processor"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Export this file to MS Word?"), this));
  auto *frame = new QGroupBox(this);
  auto *grid = new QGridLayout(frame);
  txtFileName = new QLineEdit(frame);
  txtFileName->setObjectName(QStringLiteral("txtFileName"));
  txtFileName->setReadOnly(true);
  txtFileFolder = new QLineEdit(frame);
  txtFileFolder->setObjectName(QStringLiteral("txtFileFolder"));
  txtFileFolder->setReadOnly(true);
  grid->addWidget(new QLabel(QStringLiteral("File"), frame), 0, 0);
  grid->addWidget(txtFileName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Folder"), frame), 1, 0);
  grid->addWidget(txtFileFolder, 1, 1);
  layout->addWidget(frame);
  chkRemoveToCMarkers = new QCheckBox(QStringLiteral("&Remove ToC markers first?"), this);
  chkRemoveToCMarkers->setObjectName(QStringLiteral("chkRemoveToCMarkers"));
  layout->addWidget(chkRemoveToCMarkers);
  auto *row = new QHBoxLayout;
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdProceed->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  row->addStretch();
  row->addWidget(cmdProceed);
  row->addWidget(cmdCancel);
  layout->addLayout(row);

  const QFileInfo info(filePath);
  txtFileName->setText(info.fileName());
  txtFileFolder->setText(info.path() == QLatin1String(".") ? QString() : QDir::toNativeSeparators(info.path()));
  Host &host = Host::current();
  chkRemoveToCMarkers->setChecked(host.keptValue(QStringLiteral("RemoveTocMarkersFirst"), 0).toInt() == 1);
  connect(chkRemoveToCMarkers, &QCheckBox::clicked, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("RemoveTocMarkersFirst"), on ? 1 : 0); });
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  host.DialogResult = 0;
  ApplyWindowStyle(this);
  resize(std::max(width(), 480), sizeHint().height());
}

int frmExportToWord::showModal(const QString &filePath, QWidget *parent) {
  frmExportToWord w(filePath, parent);
  runModal(w);
  Host::current().DialogResult = w.DialogResult;
  return w.DialogResult;
}

void ExportToWordCommand(TextControl &text, const QString &filePath, QWidget *parent) {
  if (frmExportToWord::showModal(filePath, parent) != 1) return;
  const bool removeMarkers = Host::current().keptValue(QStringLiteral("RemoveTocMarkersFirst"), 0).toInt() == 1;
  const WordExportResult r = ExportTextToWordProcessor(text, filePath, removeMarkers);
  if (!r.message.isEmpty())
    msgBox(r.message, (r.opened ? mb::Information : mb::Exclamation) | mb::OkOnly, QString(), parent);
}

}  // namespace vh
