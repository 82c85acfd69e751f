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
#include <QStringDecoder>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <cmath>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// Tab, line feed, form feed, carriage return and blank; a vertical tab is
// part of a word.
constexpr bool isSeparator(unsigned c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

// Words counted over a text given in pieces: a word may go on from one
// piece into the next.
struct WordRuns {
  qint64 words = 0;
  bool inWord = false;
  template <class Char>
  void add(const Char *p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
      const bool separator = isSeparator(unsigned(p[i]));
      words += (!separator && !inWord);
      inWord = !separator;
    }
  }
};

template <class Char>
qint64 countRuns(const Char *p, qsizetype n) {
  WordRuns runs;
  runs.add(p, n);
  return runs.words;
}

const QString kWordPicture = QStringLiteral("###,###"), kBytePicture = QStringLiteral("###,###,###");

// A plain text is read this much at a time, so that a file of any size is
// counted in little memory and Escape is seen while it is.
constexpr qint64 kCountPiece = qint64(4) * 1024 * 1024;

// Whether the row's name reaches the file it was listed for.
constexpr int kReachesItsFile = Qt::UserRole + 1;

// How many bytes at the end of `bytes` begin a character that the next
// piece completes; they are read again with it, so that no character is
// decoded in halves.
qsizetype unfinishedTail(const QByteArray &bytes, const ByteOrderMark *mark) {
  const qsizetype n = bytes.size();
  if (!mark || mark->unitBytes == 1) {
    // UTF-8: the last lead byte and the continuation bytes after it.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
      const unsigned char c = uchar(bytes.at(n - back));
      if ((c & 0xC0) == 0x80) continue;
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      return length > back ? back : 0;
    }
    return 0;
  }
  qsizetype tail = n % mark->unitBytes;
  if (mark->unitBytes == 2 && n - tail >= 2) {
    // A high surrogate whose low one is in the next piece.
    const bool little = mark->converter == QStringConverter::Utf16LE;
    const qsizetype at = n - tail - 2;
    const unsigned unit = little ? uchar(bytes.at(at)) | uchar(bytes.at(at + 1)) << 8
                                 : uchar(bytes.at(at)) << 8 | uchar(bytes.at(at + 1));
    if (unit >= 0xD800 && unit <= 0xDBFF) tail += 2;
  }
  return tail;
}

// The counts of a plain text (not rich text) read piece by piece, as
// decodePlainText would read it whole: by its byte-order mark, else as
// UTF-8 when all of it is valid UTF-8, else as Windows-1252.
enum class PieceCount { Counted, NotText, Stopped, Failed };
PieceCount countPlainPieces(QFile &file, QByteArray piece, FileWordCount *count, const std::function<bool()> &keepGoing) {
  const ByteOrderMark *mark = byteOrderMarkOf(piece);
  if (mark) piece.remove(0, mark->bytes.size());
  const bool wide = mark && mark->unitBytes > 1;
  WordRuns runs;
  qint64 characters = 0, bytes = 0;
  bool utf8 = true;
  for (;;) {
    const bool last = file.atEnd();
    const qsizetype tail = last ? 0 : unfinishedTail(piece, mark);
    const QByteArray carried = piece.right(tail);
    piece.chop(tail);
    if (!wide && piece.contains('\0')) return PieceCount::NotText;
    if (mark) {
      // A second mark behind the first is a character of the text.
      QStringDecoder decoder(mark->converter,
                             QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
      const QString text = decoder(piece);
      if (wide && text.contains(QChar(0))) return PieceCount::NotText;
      runs.add(text.utf16(), text.size());
      characters += text.size();
    } else {
      // The separators are single bytes in Windows-1252 and in UTF-8 alike.
      runs.add(reinterpret_cast<const unsigned char *>(piece.constData()), piece.size());
      bytes += piece.size();
      if (utf8) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        characters += QString(decoder(piece)).size();
        utf8 = !decoder.hasError();
      }
    }
    if (last) break;
    if (keepGoing && !keepGoing()) return PieceCount::Stopped;
    piece = carried + file.read(kCountPiece);
    if (file.error() != QFileDevice::NoError) return PieceCount::Failed;
  }
  count->words = runs.words;
  count->characters = mark ? characters : utf8 ? characters : bytes;
  return PieceCount::Counted;
}

}  // namespace

qint64 countWords(QStringView text) { return countRuns(text.utf16(), text.size()); }

qint64 countWordsInBytes(const QByteArray &bytes) {
  return countRuns(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

std::optional<FileWordCount> countFileWords(const QString &path, QString *reason, const std::function<bool()> &keepGoing) {
  const auto fail = [reason](const QString &why) -> std::optional<FileWordCount> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  const QFileInfo info(path);
  if (!info.exists()) return fail(QStringLiteral("not found"));
  if (!info.isFile()) return fail(notAFileReason(info));
  FileWordCount count;
  count.bytes = info.size();
  const int format = TextFormatFromExtension(info.fileName());
  if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css) {
    QFile f;
    QString why;
    if (!openRegularFile(f, path, &why)) return fail(why);
    const QByteArray head = f.read(kCountPiece);
    if (f.error() != QFileDevice::NoError) return fail(f.errorString());
    // A rich text under another name is read as such below.
    if (!rtf::looksLikeRtf(head)) {
      switch (countPlainPieces(f, head, &count, keepGoing)) {
        case PieceCount::Counted: return count;
        case PieceCount::NotText: return fail(QStringLiteral("not a text file"));
        case PieceCount::Failed: return fail(f.errorString());
        case PieceCount::Stopped:
          count.stopped = true;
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
    item->setData(0, kReachesItsFile, main_.listModel->row(row).nameReachable());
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
    if (!item->data(0, kReachesItsFile).toBool()) {
      // Its stand-in characters would name another file (or none), whose
      // words it would then show as its own.
      unread << item->text(0) + QStringLiteral("  (its name is not valid in the system's encoding)");
      continue;
    }
    QString reason;
    // A long file lets the window see Escape while it is read.
    QElapsedTimer since;
    const auto keepGoing = [this, &since] {
      if (!since.isValid() || since.elapsed() >= 100) {
        QApplication::processEvents();
        since.start();
      }
      return StopFlag != 27;
    };
    const std::optional<FileWordCount> count =
        countFileWords(QDir(folder_).filePath(item->text(0)), &reason, keepGoing);
    if (count && count->stopped) break;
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
