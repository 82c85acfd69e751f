#include "corpus/file_interface/composite_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

QString compositeExtensionFor(const QString &name, bool loadHtmlAsText) {
  if (isHtmlFileName(name, loadHtmlAsText)) return QStringLiteral(".html");
  const QString upper = name.toUpper();
  if (upper.endsWith(QLatin1String(".DOC"))) return QStringLiteral(".doc");
  if (upper.endsWith(QLatin1String(".DOCX"))) return QStringLiteral(".docx");
  if (upper.endsWith(QLatin1String(".RTF"))) return QStringLiteral(".rtf");
  return QStringLiteral(".txt");
}

frmJoinFiles::frmJoinFiles(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent,
                           const QStringList &kept)
    : QDialog(parent), folder_(folder), files_(files), kept_(kept), outputName_(QStringLiteral("Composite") + extension) {
  setObjectName(QStringLiteral("frmJoinFiles"));
  setWindowTitle(QStringLiteral("Create composite file"));
  auto *layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Join ") + QString::number(files.size()) +
                          QStringLiteral(" files;  Enter file name for output:"),
                      this);
  txtJoinedFile = new QLineEdit(outputName_, this);
  layout->addWidget(Label1);
  layout->addWidget(txtJoinedFile);
  auto *frame = new QGroupBox(QStringLiteral(" For best results, files should all be of one type "), this);
  auto *frameLayout = new QHBoxLayout(frame);
  lblFileName = new QLabel(frame);
  lblRunningCount = new QLabel(frame);
  frameLayout->addWidget(new QLabel(QStringLiteral("Linking files"), frame));
  frameLayout->addWidget(lblFileName, 1);
  frameLayout->addWidget(lblRunningCount);
  layout->addWidget(frame);
  lblFinished = new QLabel(QStringLiteral("Finished !"), this);
  lblFinished->hide();
  layout->addWidget(lblFinished);
  auto *buttons = new QHBoxLayout;
  cmdJoin = new QPushButton(QStringLiteral("&Join files"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  buttons->addStretch(1);
  for (QPushButton *b : {cmdJoin, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(txtJoinedFile, &QLineEdit::textChanged, this, [this](const QString &t) { outputName_ = t; });
  connect(cmdJoin, &QPushButton::clicked, this, &frmJoinFiles::cmdJoin_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);
}

void frmJoinFiles::open(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent,
                        const QStringList &kept) {
  frmJoinFiles w(folder, files, extension, parent, kept);
  w.setModal(true);
  runModal(w);
}

void frmJoinFiles::cmdJoin_Click() {
  const QString output = outputName_.trimmed();
  if (output.isEmpty()) return;
  // The composite lies in the listed folder, beside its parts: a name that
  // points elsewhere is refused rather than quietly cut to its last part.
  if (!isPlainPartName(output)) {
    msgBox(QStringLiteral("Enter a file name without a folder:\r\n\r\n") + output +
               QStringLiteral("\r\n\r\nThe composite file is written in the listed folder."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString outputPath = QDir(folder_).filePath(output);
  // A link or second name of a file being joined or of the open dataset
  // would be replaced by the composite under a name the question does not
  // show.
  if (const QString replaced = compositeOutputReplaces(folder_, files_, output, kept_); !replaced.isEmpty()) {
    sayCompositeOutputReplaces(replaced, this);
    return;
  }
  if (compositeOutputTaken(outputPath) &&
      msgBox(QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + output,
             mb::YesNo | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblFinished->hide();
  CompositeJoinOptions options;
  options.sourceFormat = options.outputFormat = textControlFormatOfFile;
  const CompositeJoinResult joined =
      joinCompositeFiles(folder_, files_, output, options, [this](const QString &name, int number) {
        QApplication::processEvents();
        lblFileName->setText(name);
        lblRunningCount->setText(QString::number(number));
      });
  lblRunningCount->setText(QString::number(joined.joined.size()));
  const QStringList &unread = joined.unread, &holdingHeaders = joined.holdingHeaders;
  IoResult saved;
  saved.ok = joined.saved;
  saved.error = joined.error;
  QApplication::restoreOverrideCursor();
  if (!saved.ok) {
    // Nothing was joined on disk, so the window does not say it finished.
    msgBox(fileErrorText(QDir::toNativeSeparators(outputPath), false, saved.error), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  if (!unread.isEmpty())
    msgBox(QStringLiteral("These files could not be read and are not part of the composite file:\r\n\r\n") +
               unread.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!holdingHeaders.isEmpty())
    msgBox(QStringLiteral("These files hold a composite header line (\"") + kCompositeStartMarker.trimmed() +
               QStringLiteral(" ...\") of their own and would not split back whole, so they are not part of the "
                              "composite file:\r\n\r\n") +
               holdingHeaders.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!joined.incomplete.isEmpty())
    msgBox(QStringLiteral("These files hold pictures or objects that are not part of the composite file; their "
                          "text is:\r\n\r\n") +
               joined.incomplete.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  QApplication::processEvents();
  lblFinished->show();
}

}  // namespace vh::corpus
