#include "file_manager/main_window/word_count_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// Tab, line feed, form feed, carriage return and blank; a vertical tab is
// part of a word.
constexpr bool isSeparator(unsigned c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

template <class Char>
qint64 countRuns(const Char *p, qsizetype n) {
  qint64 words = 0;
  bool inWord = false;
  for (qsizetype i = 0; i < n; ++i) {
    const bool separator = isSeparator(unsigned(p[i]));
    words += (!separator && !inWord);
    inWord = !separator;
  }
  return words;
}

const QString kWordPicture = QStringLiteral("###,###"), kBytePicture = QStringLiteral("###,###,###");

}  // namespace

qint64 countWords(QStringView text) { return countRuns(text.utf16(), text.size()); }

qint64 countWordsInBytes(const QByteArray &bytes) {
  return countRuns(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

std::optional<FileWordCount> countFileWords(const QString &path, QString *reason) {
  const auto fail = [reason](const QString &why) -> std::optional<FileWordCount> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  const QFileInfo info(path);
  if (!info.isFile()) return fail(info.exists() ? QStringLiteral("not a file") : QStringLiteral("not found"));
  FileWordCount count;
  count.bytes = info.size();
  const int format = TextFormatFromExtension(info.fileName());
  if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return fail(f.errorString());
    switch (textFileKind(bytes)) {
      case TextFileKind::Binary: return fail(QStringLiteral("not a text file"));
      case TextFileKind::Rtf: break;  // a rich text under another name: read as such below
      case TextFileKind::Plain: {
        const DecodedText decoded = decodePlainText(bytes);
        // The separators are single bytes in every one-byte and UTF-8
        // text, so those are counted on their bytes.
        const bool bytewise = decoded.encoding == TextEncoding::Ansi || decoded.encoding == TextEncoding::Utf8 ||
                              decoded.encoding == TextEncoding::Utf8Bom;
        count.words = bytewise ? countWordsInBytes(bytes) : countWords(decoded.text);
        count.characters = decoded.text.size();
        return count;
      }
    }
  }
  QTextDocument document;
  // A rich text is read as one whatever its name; a file of other bytes
  // only by a format that is not text (the office formats).
  const TextFileKind kind = fileTextKind(path);
  const int loadAs = kind == TextFileKind::Rtf ? textformat::Rtf : format;
  if (kind == TextFileKind::Binary &&
      (loadAs == textformat::Plain || loadAs == textformat::Html || loadAs == textformat::Rtf ||
       loadAs == textformat::Xml || loadAs == textformat::Css))
    return fail(QStringLiteral("not a text file"));
  const IoResult loaded = loadTextDocument(path, loadAs, &document);
  if (!loaded.ok) return fail(loaded.error);
  const QString text = documentPlainText(document);
  count.words = countWords(text);
  count.characters = text.size();
  return count;
}

frmWordsLines::frmWordsLines(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmWordsLines"));
  setWindowTitle(QStringLiteral("Text statistics"));
  auto *layout = new QVBoxLayout(this);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("File name"), QStringLiteral("File length"),
                              QStringLiteral("Character count"), QStringLiteral("Word count"),
                              QStringLiteral("Percentage")});
  layout->addWidget(ListView1, 1);
  auto *facts = new QGridLayout;
  const auto label = [&](int row, const char *caption) {
    facts->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    auto *value = new QLabel(this);
    facts->addWidget(value, row, 1);
    return value;
  };
  lblFileCount = label(0, "File count");
  lblWordCount = label(1, "Total word count");
  lblPageCount = label(2, "Total page count");
  lblFileCount->setObjectName(QStringLiteral("lblFileCount"));
  lblWordCount->setObjectName(QStringLiteral("lblWordCount"));
  lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
  facts->addWidget(new QLabel(QStringLiteral("Words per page"), this), 0, 2);
  txtWordsPerPage = new QLineEdit(this);
  txtWordsPerPage->setObjectName(QStringLiteral("txtWordsPerPage"));
  facts->addWidget(txtWordsPerPage, 1, 2);
  facts->setColumnStretch(1, 1);
  layout->addLayout(facts);
  auto *buttons = new QHBoxLayout;
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdPutInClip = new QPushButton(QStringLiteral("&Copy to clipboard"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  for (QPushButton *b : {cmdProceed, cmdPutInClip, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmWordsLines::CountWords);
  connect(cmdPutInClip, &QPushButton::clicked, this, &frmWordsLines::PutInClipboard);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  folder_ = main_.dirList;
  // Every selected item of the main list, in the list's order.
  const QModelIndexList selected = main_.dirListView->selectionModel()->selectedRows();
  QList<int> rows;
  for (const QModelIndex &i : selected) rows << i.row();
  std::sort(rows.begin(), rows.end());
  for (int row : rows) {
    auto *item = new QTreeWidgetItem(ListView1, {main_.listModel->row(row).name});
    item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(row + 1)));
    for (int c = 1; c < 5; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  lblFileCount->setText(QStringLiteral("  ") + formatCount(rows.size(), kWordPicture));
  txtWordsPerPage->setText(QStringLiteral("  ") +
                           formatCount(double(main_.settings.number(line::WordsPerPage)), kWordPicture));
  connect(txtWordsPerPage, &QLineEdit::textChanged, this, [this](const QString &text) {
    bool ok = false;
    const double n = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    main_.settings.set(line::WordsPerPage, ok ? qint64(std::llround(n)) : 0);
  });
  QFont listFont(main_.settings.text(line::ListBoxFontName));
  if (const qint64 size = main_.settings.number(line::ListBoxFontSize); size > 0) listFont.setPointSize(int(size));
  listFont.setBold(false);
  if (!main_.settings.text(line::ListBoxFontName).isEmpty()) ListView1->setFont(listFont);
  // The shares of the columns: 10/30, then 6/40, 8/40, 6/40 and 6/40.
  resize(twipsToPixels(11000), twipsToPixels(6000));
  const int w = std::max(ListView1->viewport()->width(), twipsToPixels(10400));
  const int widths[5] = {w * 10 / 30, w * 6 / 40, w * 8 / 40, w * 6 / 40, w * 6 / 40};
  for (int c = 0; c < 5; ++c) ListView1->setColumnWidth(c, widths[c]);
}

void frmWordsLines::showModal(frmFileManager &main) {
  frmWordsLines w(main);
  runModal(w);
}

void frmWordsLines::keyPressEvent(QKeyEvent *event) {
  // Escape stops a count; it does not close the window.
  if (event->key() == Qt::Key_Escape) {
    StopFlag = 27;
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmWordsLines::CountWords() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("Press <Escape> to stop ..."));
  TotalWords = 0;
  QStringList unread;
  const int n = ListView1->topLevelItemCount();
  for (int i = 0; i < n; ++i)
    for (int c = 1; c < 5; ++c) ListView1->topLevelItem(i)->setText(c, QString());
  std::vector<qint64> counts(size_t(std::max(n, 0)), -1);
  for (int i = 0; i < n; ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    StopFlag = 0;
    QApplication::processEvents();
    if (StopFlag == 27) break;
    QString reason;
    const std::optional<FileWordCount> count = countFileWords(QDir(folder_).filePath(item->text(0)), &reason);
    if (!count) {
      // Its row stays blank: it never takes another file's text.
      unread << item->text(0) + QStringLiteral("  (") + reason + QLatin1Char(')');
      continue;
    }
    counts[size_t(i)] = count->words;
    TotalWords += count->words;
    item->setText(1, formatCount(double(count->bytes), kBytePicture));
    item->setText(2, formatCount(double(count->characters), kBytePicture));
    item->setText(3, formatCount(double(count->words), kWordPicture));
  }
  if (TotalWords > 0)
    for (int i = 0; i < n; ++i) {
      const double share = counts[size_t(i)] < 0 ? 0.0 : double(counts[size_t(i)]) / double(TotalWords) * 100.0;
      ListView1->topLevelItem(i)->setText(4, formatNumber(share, QStringLiteral("0")) + QLatin1Char('%'));
    }
  if (const qint64 perPage = main_.settings.number(line::WordsPerPage); perPage > 0)
    lblPageCount->setText(QStringLiteral("  ") +
                          formatCount(double(TotalWords) / double(perPage), QStringLiteral("###")));
  setWindowTitle(QStringLiteral("Text statistics"));
  QApplication::restoreOverrideCursor();
  lblWordCount->setText(QStringLiteral("  ") + formatCount(double(TotalWords), kBytePicture));
  if (!unread.isEmpty())
    msgBox(QStringLiteral("These files could not be read as text and were not counted:\r\n\r\n") +
               unread.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
}

QString frmWordsLines::reportText() const {
  const QString br = QStringLiteral("\r\n"), tab = QStringLiteral("\t");
  const int n = ListView1->topLevelItemCount();
  QString text = br + QStringLiteral("Word counts for ") + formatCount(n, kWordPicture) + QStringLiteral(" files") +
                 br + br;
  for (int i = 0; i < n; ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    text += QStringLiteral("File name    ") + tab + item->text(0) + br;
    text += QStringLiteral("File length  ") + tab + item->text(1) + br;
    text += QStringLiteral("Characters   ") + tab + item->text(2) + br;
    text += QStringLiteral("Word count   ") + tab + item->text(3) + br;
    text += QStringLiteral("Percentage   ") + tab + item->text(4) + br + br;
  }
  text += QStringLiteral("Total word count  ") + tab + formatCount(double(TotalWords), kBytePicture) + br + br;
  return text;
}

void frmWordsLines::PutInClipboard() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(reportText());
  msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information);
}

}  // namespace vh::shelver
