#include "corpus/file_interface/file_info_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/internal_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/commented_text.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/text_viewer.h"

namespace vh::corpus {

namespace {

namespace infoline {
inline constexpr int DateStyle = 18, TimeStyle = 19, SentenceDelimiters = 27, WordDelimiters = 28;
}

// Counts of nothing read "0", not the blank the picture alone would give.
QString formatted(double v) { return formatCount(v, QStringLiteral("###,###,###")); }

QString fileSizeText(const QString &path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return QStringLiteral("0");
  return formatted(double(info.size()));
}

bool isLineBreak(QChar c) { return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

}  // namespace

QString fileInfoDate(const QString &path, int dateStyle, int timeStyle) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile() || !info.lastModified().isValid()) return QStringLiteral("(not yet saved!)");
  QString pattern = dateStyle == 0 ? QStringLiteral("mm/dd/yyyy  hh:mm") : QStringLiteral("dd.mm.yyyy  hh:mm");
  if (timeStyle == 0) pattern += QStringLiteral(" AM/PM");
  return formatDateTime(info.lastModified(), pattern);
}

WordCounts countWords(const QString &text, const QString &wordDelimiters, const QString &sentenceDelimiters) {
  WordCounts c;
  c.length = text.size();
  qint64 run = 0;
  bool inWord = false, lastWasSentenceEnd = false;
  for (QChar ch : text) {
    const bool delimiter = ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\f') ||
                           ch == QLatin1Char('\r') || isLineBreak(ch) || wordDelimiters.contains(ch);
    if (!delimiter) {
      ++run;
      inWord = true;
    } else {
      if (inWord) ++c.words;
      inWord = false;
      if (isLineBreak(ch)) ++c.lines;
    }
    if (!sentenceDelimiters.contains(ch)) {
      lastWasSentenceEnd = false;
    } else if (run > 0 && !lastWasSentenceEnd) {
      ++c.sentences;
      run = 0;
      lastWasSentenceEnd = true;
    }
  }
  if (inWord) ++c.words;
  return c;
}

QString wordCountReport(const QString &nodeText, const QString &path, const WordCounts &counts) {
  const QFileInfo info(path);
  const QString nl = QStringLiteral("\r\n");
  return nl + QStringLiteral("Node name: ") + nodeText + QStringLiteral("\t") + nl + nl + QStringLiteral("File name:  ") +
         info.fileName() + QStringLiteral("\t") + nl + nl + QStringLiteral("Folder name: ") +
         QDir::toNativeSeparators(info.absolutePath()) + QStringLiteral("\t") + nl + nl +
         QStringLiteral("File size:  ") + formatted(double(counts.length)) + nl + nl + QStringLiteral("Word total:  ") +
         formatted(double(counts.words)) + nl + nl + QStringLiteral("Line total:  ") + formatted(double(counts.lines)) +
         nl + nl + QStringLiteral("Sentences:  ") + formatted(double(counts.sentences)) + nl;
}

frmFileInfo::frmFileInfo(CorpusMainWindow &window, const QString &path, QWidget *parent)
    : QDialog(parent), window_(window), path_(path) {
  setObjectName(QStringLiteral("frmFileInfo"));
  setWindowTitle(QStringLiteral("File information"));
  const QFileInfo info(path);
  Text1 = new QLineEdit(info.fileName(), this);
  Text2 = new QLineEdit(QDir::toNativeSeparators(info.absolutePath()), this);
  for (QLineEdit *e : {Text1, Text2}) e->setReadOnly(true);
  const auto label = [this](const QString &text) { return new QLabel(text, this); };
  const QString corpus = window.currentCorpus();
  QString corpusFolder = QDir::toNativeSeparators(QFileInfo(corpus).absolutePath());
  if (!corpusFolder.endsWith(QDir::separator())) corpusFolder += QDir::separator();
  lblDate = label(fileInfoDate(path, int(window.settings.number(infoline::DateStyle)),
                               int(window.settings.number(infoline::TimeStyle))));
  lblSize = label(fileSizeText(path));
  lblTime = label(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  lblToday = label(formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")));
  lblCorpusName = label(QFileInfo(corpus).fileName());
  lblCorpusFolder = label(corpusFolder);
  lblAppPath = label(QDir::toNativeSeparators(programFolder()));
  lblFileCount = label(formatted(double(window.NodeCount)));
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("File name"), Text1);
  form->addRow(QStringLiteral("File folder"), Text2);
  form->addRow(QStringLiteral("Archived"), lblDate);
  form->addRow(QStringLiteral("Size"), lblSize);
  form->addRow(QStringLiteral("Time"), lblTime);
  form->addRow(QStringLiteral("Date"), lblToday);
  form->addRow(QStringLiteral("Zovuzo name"), lblCorpusName);
  form->addRow(QStringLiteral("Zovuzo folder"), lblCorpusFolder);
  form->addRow(QStringLiteral("Application path"), lblAppPath);
  form->addRow(QStringLiteral("No. of files"), lblFileCount);
  auto *buttons = new QHBoxLayout;
  const auto button = [this, buttons](const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdExplorer = button(QStringLiteral("E&xplorer"));
  cmdClip = button(QStringLiteral("To clip&board"));
  cmdMoreInfo = button(QStringLiteral("&More info"));
  cmdOk = button(QStringLiteral("&Ok"));
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  connect(cmdExplorer, &QPushButton::clicked, this,
          [] { CorpusCommands::shared().run(QStringLiteral("ExploreCurrentFolder")); });
  connect(cmdClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(clipText());
    tellHowToPasteStoredText();
  });
  connect(cmdMoreInfo, &QPushButton::clicked, this, [this] { ShowFileInformation(path_, this); });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);
}

QString frmFileInfo::clipText() const {
  const QString nl = QStringLiteral("\r\n");
  return nl + QStringLiteral("File: ") + Text1->text() + nl + QStringLiteral("Folder: ") + Text2->text() + nl +
         QStringLiteral("Archived: ") + lblDate->text() + nl + QStringLiteral("Size: ") + lblSize->text() + nl + nl +
         QStringLiteral("Zovuzo: ") + QDir::toNativeSeparators(window_.currentCorpus()) + nl +
         QStringLiteral("Directory: ") + QDir::toNativeSeparators(window_.BaseFolder) + nl +
         QStringLiteral("No. Of Files: ") + lblFileCount->text() + nl + QStringLiteral("App. Path: ") +
         lblAppPath->text() + nl;
}

namespace {
// The file the information window showed last; empty before the first.
QString &lastInfoPath() {
  static QString path;
  return path;
}
}  // namespace

void frmFileInfo::showModal(CorpusMainWindow &window, const QString &path) {
  lastInfoPath() = path;
  frmFileInfo w(window, path, &window);
  runModal(w);
}

void installFileInfoWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands &commands = CorpusCommands::shared();
  window.showFileInformation = [guard](const QString &path) {
    if (guard) frmFileInfo::showModal(*guard, path);
  };
  commands.provide(QStringLiteral("FileInformation"), [guard] {
    if (guard) frmFileInfo::showModal(*guard, guard->NodeFilePath);
  });
  commands.provide(QStringLiteral("DatasetInformation"), [guard] {
    if (guard) frmFileInfo::showModal(*guard, guard->currentCorpus());
  });
  // The toolbar's button shows the file of the last information again,
  // the dataset before any.
  commands.provide(QStringLiteral("LastFileInformation"), [guard] {
    if (guard) frmFileInfo::showModal(*guard, lastInfoPath().isEmpty() ? guard->currentCorpus() : lastInfoPath());
  });
  // The text written about a file lies beside it: "_info.html" first, in the
  // program's browser window, else "_info.rtf" in the internal editor,
  // which says when it is missing.  Only the tree shows such a file.  A
  // corpus made where names ignore case may spell either in capitals.
  commands.provide(QStringLiteral("AssociatedText"), [guard] {
    if (!guard || guard->FileDisplayMode != 0) return;
    const QString stem = guard->NodeFilePath.chopped(std::min<qsizetype>(4, guard->NodeFilePath.size()));
    if (const QString page = resolvePathCase(stem + QStringLiteral("_info.html")); QFileInfo::exists(page))
      showProgramPage(page);
    else
      showInternalEditor(*guard, resolvePathCase(stem + QStringLiteral("_info.rtf")));
  });
  commands.provide(QStringLiteral("WordCount"), [guard] {
    if (!guard) return;
    CorpusMainWindow &w = *guard;
    const QString path = w.NodeFilePath;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text as the text pane loads it, so that rich-text and HTML codes
    // are not counted as words.
    QTextDocument document;
    IoResult loaded;
    loaded.ok = false;
    if (!path.isEmpty()) loaded = loadTextDocument(path, textControlFormatOfFile(path), &document);
    QApplication::restoreOverrideCursor();
    if (!loaded.ok) {
      ShowCannotLoadFile(path, loaded.error);
      return;
    }
    QString text = documentPlainText(document);
    // Commented passages and lines are no part of the text, as for the
    // searches.
    bool stripped = false;
    if (w.commentSettings) {
      const CommentSettings comments = w.commentSettings();
      if (comments.checkCommentCodes || comments.checkCommentLines) {
        withoutCommentedText(ansiBytes(text), comments, &text);
        stripped = true;
      }
    }
    WordCounts counts = countWords(text, w.settings.text(infoline::WordDelimiters),
                                   w.settings.text(infoline::SentenceDelimiters));
    // The size reported is the file's own, or what is left of it once the
    // commented parts are gone.
    counts.length = stripped ? ansiBytes(text).size() : QFileInfo(path).size();
    const int node = w.selectedNode();
    const QString nodeText = w.NodeTable_.valid(node) ? w.NodeTable_.at(node).TreeText.trimmed() : QString();
    ShowTextRequest request;
    request.direct = true;
    request.body = wordCountReport(nodeText, path, counts);
    if (w.showTextInViewer)
      w.showTextInViewer(request, &w);
    else
      msgBox(request.body, mb::OkOnly | mb::Information);
  });
}

}  // namespace vh::corpus
