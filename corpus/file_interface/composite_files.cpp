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

QString compositeHeaderLine(const QString &name) {
  return kCompositeStartMarker + name + kCompositeEndMarker + QStringLiteral("\r\n");
}

QList<CompositePart> compositeParts(const QString &text) {
  QList<CompositePart> parts;
  const auto isBreak = [](QChar c) {
    return c == QChar::ParagraphSeparator || c == QLatin1Char('\n') || c == QChar::LineSeparator;
  };
  qsizetype from = 0;
  for (;;) {
    const qsizetype s = text.indexOf(kCompositeStartMarker, from);
    if (s < 0) break;
    const qsizetype e = text.indexOf(kCompositeEndMarker, s + kCompositeStartMarker.size());
    if (e < 0) break;
    CompositePart part;
    part.name = text.mid(s + kCompositeStartMarker.size(), e - s - kCompositeStartMarker.size()).trimmed();
    part.start = e + kCompositeEndMarker.size();
    if (part.start < text.size() && text[part.start] == QLatin1Char('\r')) ++part.start;
    if (part.start < text.size() && isBreak(text[part.start])) ++part.start;
    const qsizetype next = text.indexOf(kCompositeStartMarker, part.start);
    part.end = next < 0 ? text.size() : next;
    if (next >= 0 && part.end > part.start && isBreak(text[part.end - 1])) {
      --part.end;
      if (part.end > part.start && text[part.end - 1] == QLatin1Char('\r')) --part.end;
    }
    parts << part;
    if (next < 0) break;
    from = next;
  }
  return parts;
}

bool isPlainPartName(const QString &name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
  return true;
}

QString compositeExtensionFor(const QString &name, bool loadHtmlAsText) {
  if (isHtmlFileName(name, loadHtmlAsText)) return QStringLiteral(".html");
  const QString upper = name.toUpper();
  if (upper.endsWith(QLatin1String(".DOC"))) return QStringLiteral(".doc");
  if (upper.endsWith(QLatin1String(".DOCX"))) return QStringLiteral(".docx");
  if (upper.endsWith(QLatin1String(".RTF"))) return QStringLiteral(".rtf");
  return QStringLiteral(".txt");
}

QString compositeNeedsTwoFilesMessage() {
  return QStringLiteral("To build a composite file (one which consists of several input files),\r\n"
                        "you must select at least two files from the directory listing.");
}

frmJoinFiles::frmJoinFiles(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent)
    : QDialog(parent), folder_(folder), files_(files), outputName_(QStringLiteral("Composite") + extension) {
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

void frmJoinFiles::open(const QString &folder, const QStringList &files, const QString &extension, QWidget *parent) {
  frmJoinFiles w(folder, files, extension, parent);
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
  if (QFileInfo::exists(outputPath) &&
      msgBox(QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + output,
             mb::YesNo | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblFinished->hide();
  int count = 0;
  // Every joining starts afresh, so a second one never doubles the first.
  QTextDocument composite;
  QStringList unread, holdingHeaders;
  for (const QString &name : files_) {
    // Names differing in letter case are different files here.
    if (name == output) continue;
    QApplication::processEvents();
    lblFileName->setText(name);
    const int format = textControlFormatOfFile(name);
    QTextDocument part;
    const IoResult loaded = loadTextDocument(QDir(folder_).filePath(name), format, &part);
    // A file that cannot be read is left out whole, header and all, and
    // named at the end: a header over nothing would split off as an empty
    // file.
    if (!loaded.ok) {
      unread << name + QStringLiteral(": ") + loaded.error;
      continue;
    }
    // A text that holds a header line of its own would be cut there when
    // the composite is split, and its tail written under the inner name.
    if (part.toPlainText().contains(kCompositeStartMarker)) {
      holdingHeaders << name;
      continue;
    }
    lblRunningCount->setText(QString::number(++count));
    QTextCursor end(&composite);
    end.movePosition(QTextCursor::End);
    // Each header starts a line of its own; the content follows it directly.
    if (!composite.isEmpty() && !end.block().text().isEmpty()) end.insertBlock();
    end.insertText(compositeHeaderLine(name).chopped(2));
    end.insertBlock();
    if (format == textformat::Plain) {
      QString text = documentPlainText(part);
      text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
      text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      end.insertText(text);
    }
    else
      end.insertFragment(QTextDocumentFragment(&part));
  }
  const IoResult saved = saveTextDocument(outputPath, textControlFormatOfFile(output), composite, PageAttributes{});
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
  QApplication::processEvents();
  lblFinished->show();
}

}  // namespace vh::corpus
