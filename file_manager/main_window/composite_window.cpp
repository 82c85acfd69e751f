#include "file_manager/main_window/composite_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "common/core/composite_format.h"
#include "common/core/control_helpers.h"
#include "common/core/recycle_bin.h"
#include "common/core/name_endings.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

int compositeOutputFormat(const QString &name) {
  const int format = TextFormatFromExtension(name);
  return format > 0 ? format : textformat::Plain;
}

// A composite larger than this is not loaded whole to be split.
constexpr qint64 kLargestComposite = qint64(256) << 20;

}  // namespace

int compositeSourceFormat(const QString &name) {
  const QString upper = name.toUpper();
  if (endsWithAnyOf(upper, {".RTF"}, Qt::CaseSensitive)) return textformat::Rtf;
  if (endsWithAnyOf(upper, {".DOC"}, Qt::CaseSensitive)) return textformat::Doc;
  if (endsWithAnyOf(upper, {".DOCX"}, Qt::CaseSensitive)) return textformat::Docx;
  if (endsWithAnyOf(upper, {".XLSX"}, Qt::CaseSensitive)) return textformat::Xlsx;
  if (endsWithAnyOf(upper, {".HTML", ".XHTML", ".HTM"}, Qt::CaseSensitive)) return textformat::Html;
  return textformat::Plain;
}

QString compositeDefaultExtension(const QString &firstName) {
  const QString upper = firstName.toUpper();
  if (endsWithAnyOf(upper, {".HTM", ".HTML", ".XHTML"}, Qt::CaseSensitive)) return QStringLiteral(".html");
  if (endsWithAnyOf(upper, {".RTF"}, Qt::CaseSensitive)) return QStringLiteral(".rtf");
  if (endsWithAnyOf(upper, {".DOC"}, Qt::CaseSensitive)) return QStringLiteral(".doc");
  if (endsWithAnyOf(upper, {".DOCX"}, Qt::CaseSensitive)) return QStringLiteral(".docx");
  return QStringLiteral(".txt");
}

QString compositeSplitReport(const CompositeSplit &split, const QString &composite) {
  return QString::number(split.written) + QStringLiteral(" files extracted from this composite file: \r\n\r\n") +
         composite + QStringLiteral("\r\n") + compositeSplitNotes(split);
}

frmJoinFiles::frmJoinFiles(ShelverSettings &settings, const QString &folder, const QStringList &selected,
                           const QString &extension, QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder), selected_(selected) {
  setObjectName(QStringLiteral("frmJoinFiles"));
  setWindowTitle(QStringLiteral("Create composite file"));
  auto *layout = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral(" For best results, files should all be of one type "), this);
  auto *inner = new QVBoxLayout(frame);
  Label1 = new QLabel(QStringLiteral("Join ") + QString::number(selected.size()) +
                          QStringLiteral(" files;  Enter file name for output:"),
                      frame);
  if (settings_.text(line::CompositeName).isEmpty()) settings_.set(line::CompositeName, QStringLiteral("_Composite_File"));
  txtJoinedFile = new QLineEdit(settings_.text(line::CompositeName) + extension, frame);
  txtJoinedFile->setObjectName(QStringLiteral("txtJoinedFile"));
  txtJoinedFile->installEventFilter(this);
  chkAddFileInfo = new QCheckBox(QStringLiteral("Add header info before each source file"), frame);
  inner->addWidget(Label1);
  inner->addWidget(txtJoinedFile);
  inner->addWidget(chkAddFileInfo);
  inner->addWidget(new QLabel(QStringLiteral("(resulting file can thus be deconstructed later)"), frame));
  auto *linking = new QHBoxLayout;
  linking->addWidget(new QLabel(QStringLiteral("Linking files"), frame));
  lblFileName = new QLabel(frame);
  lblRunningCount = new QLabel(frame);
  linking->addWidget(lblFileName, 1);
  linking->addWidget(lblRunningCount);
  inner->addLayout(linking);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  cmdJoin = new QPushButton(QStringLiteral("&Join files"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  buttons->addStretch(1);
  for (QPushButton *b : {cmdJoin, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(txtJoinedFile, &QLineEdit::textChanged, this, [this](const QString &t) {
    const qsizetype dot = t.lastIndexOf(QLatin1Char('.'));
    settings_.set(line::CompositeName, dot < 0 ? t : t.left(dot));
  });
  connect(cmdJoin, &QPushButton::clicked, this, &frmJoinFiles::cmdJoin_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  resize(std::max(sizeHint().width(), 560), sizeHint().height());
}

void frmJoinFiles::showModal(ShelverSettings &settings, const QString &folder, const QStringList &selected,
                             const QString &extension, QWidget *parent) {
  frmJoinFiles w(settings, folder, selected, extension, parent);
  runModal(w);
}

bool frmJoinFiles::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtJoinedFile && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (k->key() == Qt::Key_U && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
      QString text = txtJoinedFile->text();
      txtJoinedFile->setText(UnderscoreAndTitleCase(text, m == Qt::ControlModifier ? 0 : 1));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmJoinFiles::cmdJoin_Click() {
  const QString output = txtJoinedFile->text().trimmed();
  if (output.isEmpty()) return;
  // The composite lies in the listed folder, beside its parts.
  if (!isPlainPartName(output)) {
    msgBox(QStringLiteral("Enter a file name without a folder:\r\n\r\n") + output +
               QStringLiteral("\r\n\r\nThe composite file is written in the current folder."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString outputPath = QDir(folder_).filePath(output);
  // A link or second name of a file being joined would be replaced by the
  // composite under a name the question does not show (and then deleted
  // with the parts); a link that leads nowhere is a name taken too.
  if (const QString replaced = compositeOutputReplaces(folder_, selected_, output); !replaced.isEmpty()) {
    sayCompositeOutputReplaces(replaced, this);
    return;
  }
  if (compositeOutputTaken(outputPath) &&
      msgBox(QStringLiteral("This file already exists. Overwrite it ?\r\n\r\n") + output,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CompositeJoinOptions options;
  options.headers = chkAddFileInfo->isChecked();
  options.formFeedBetween = true;
  options.sourceFormat = compositeSourceFormat;
  options.outputFormat = compositeOutputFormat;
  const CompositeJoinResult joined =
      joinCompositeFiles(folder_, selected_, output, options, [this](const QString &name, int number) {
        QApplication::processEvents();
        lblFileName->setText(name);
        lblRunningCount->setText(QString::number(number));
      });
  const qsizetype dot = output.lastIndexOf(QLatin1Char('.'));
  settings_.set(line::CompositeName, dot < 0 ? output : output.left(dot));
  QApplication::restoreOverrideCursor();
  if (!joined.saved) {
    // Nothing was joined on disk: no source is offered for deletion.
    msgBox(fileErrorText(QDir::toNativeSeparators(outputPath), false, joined.error), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!joined.unread.isEmpty())
    msgBox(QStringLiteral("These files could not be read and are not part of the composite file:\r\n\r\n") +
               joined.unread.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  if (!joined.holdingHeaders.isEmpty())
    msgBox(QStringLiteral("These files hold a composite header line (\"") + kCompositeStartMarker.trimmed() +
               QStringLiteral(" ...\") of their own and would not split back whole, so they are not part of the "
                              "composite file:\r\n\r\n") +
               joined.holdingHeaders.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  if (joined.joined.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete the [ ") + QString::number(joined.joined.size()) +
                 QStringLiteral(" ] source files just joined together?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  // Only the files that went in, and into the trash, from where the user
  // can get them back.
  for (const QString &name : joined.joined) DeleteToRecycleBin(QDir(folder_).filePath(name), 0, 1);
  accept();
}

// --- The main window's commands ---

void frmFileManager::mnuEdit_CombineFiles_Click() {
  if (warnTreeOnly() || listing_) return;
  const QStringList selected = selectedNames();
  if (selected.size() >= 2)
    frmJoinFiles::showModal(settings, dirList, selected, compositeDefaultExtension(selected.first()), this);
  else
    msgBox(compositeNeedsTwoFilesMessage(), mb::OkOnly | mb::Information);
  RereadDir();
}

void frmFileManager::mnuEdit_Deconstruct_Click() {
  if (warnTreeOnly() || listing_) return;
  const int row = currentRow();
  const QStringList selected = selectedNames();
  const QString name = !selected.isEmpty() ? selected.first() : row >= 0 ? listModel->row(row).name : QString();
  if (name.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Deconstruct this composite file to its component files ?\r\n\r\n") + name +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const QString compositePath = QDir(dirList).filePath(name);
  if (QFileInfo(compositePath).size() > kLargestComposite) {
    msgBox(QStringLiteral("This file is too large to be deconstructed:\r\n\r\n") + name, mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int format = compositeOutputFormat(name);
  QTextDocument composite;
  const IoResult loaded = loadTextDocument(compositePath, format, &composite);
  QApplication::restoreOverrideCursor();
  if (!loaded.ok) {
    msgBox(QStringLiteral("Cannot load this file :\r\n\r\n") + name + QStringLiteral("\r\n\r\n") + loaded.error,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  CompositeSplitOptions options;
  // Each part keeps its header line, so that it can be joined again.
  options.withHeaders = true;
  options.overwriteTail = QStringLiteral("\r\n");
  options.source = compositePath;
  const CompositeSplit split = splitCompositeFile(composite, format, dirList, options);
  msgBox(compositeSplitReport(split, name), mb::OkOnly | mb::Information);
  RereadDir();
}

}  // namespace vh::shelver
