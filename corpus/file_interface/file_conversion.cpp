#include "corpus/file_interface/file_conversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cctype>
#include <cstring>

#include "common/core/file_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
// Kept until the program ends, not in the settings.
bool &removeWhiteSpaceChoice() {
  static bool on = false;
  return on;
}

const char *const kTypeCaptions[] = {"From HTML to RTF",   "From HTML to ASCII", "From Word to RTF",
                                     "From Word to ASCII", "From RTF to ASCII",  "From XML to ASCII"};

bool writesRtf(int type) { return type == HtmlToRtf || type == WordToRtf; }

int loadFormatOf(int type) {
  switch (type) {
    case HtmlToRtf:
    case HtmlToText: return textformat::Html;
    case WordToRtf:
    case WordToText: return textformat::Docx;
    case RtfToText: return textformat::Rtf;
    default: return textformat::Plain;
  }
}
}  // namespace

QString conversionFilterText(int type) {
  switch (type) {
    case HtmlToRtf:
    case HtmlToText: return QStringLiteral(".HTM,.HTML");
    case WordToRtf:
    case WordToText: return QStringLiteral(".DOCX");
    case RtfToText: return QStringLiteral(".RTF");
    default: return QStringLiteral(".XML");
  }
}

bool isEligibleForConversion(const QString &name, const QString &filterText) {
  return !name.isEmpty() && filterText.contains(name.toUpper().right(4));
}

bool passesConversionTest(const QString &name, int type, bool loadHtmlAsText) {
  const QString upper = name.toUpper();
  switch (type) {
    case HtmlToRtf:
    case HtmlToText: return isHtmlFileName(name, loadHtmlAsText);
    case WordToRtf:
    case WordToText: return upper.endsWith(QLatin1String(".DOCX"));
    case RtfToText: return upper.endsWith(QLatin1String(".RTF"));
    default: return true;
  }
}

QString conversionOutputName(const QString &name, int type) {
  const QString ending = writesRtf(type) ? QStringLiteral("RTF") : QStringLiteral("TXT");
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1)) + ending;
}

namespace {
// The character an entity names, or -1: "&amp;" and its four kin, "&#65;"
// and "&#x41;" (a code point that is no character is no entity).
int entityValue(QStringView entity) {
  static const std::pair<const char *, char16_t> named[] = {
      {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};
  for (const auto &[name, value] : named)
    if (entity == QLatin1String(name)) return value;
  if (entity.size() < 2 || entity[0] != QLatin1Char('#')) return -1;
  const bool hex = entity[1] == QLatin1Char('x') || entity[1] == QLatin1Char('X');
  const QStringView digits = entity.mid(hex ? 2 : 1);
  if (digits.isEmpty() || digits.size() > 8) return -1;
  bool ok = false;
  const uint code = digits.toUInt(&ok, hex ? 16 : 10);
  if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return int(code);
}
// The longest entity looked for: "&#x10FFFF;" and its leading zeros.
constexpr qsizetype kLongestEntity = 12;
}  // namespace

QString stripMarkup(const QString &text) {
  QString out;
  out.reserve(text.size());
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = text[i];
    if (c == QLatin1Char('<')) {
      const QStringView rest = QStringView(text).mid(i);
      if (rest.startsWith(QLatin1String("<![CDATA["))) {
        const qsizetype close = text.indexOf(QLatin1String("]]>"), i + 9);
        out += QStringView(text).mid(i + 9, (close < 0 ? n : close) - i - 9);
        i = close < 0 ? n : close + 3;
        continue;
      }
      if (rest.startsWith(QLatin1String("<!--"))) {
        const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
        i = close < 0 ? n : close + 3;
        continue;
      }
      const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
      i = close < 0 ? n : close + 1;
      continue;
    }
    if (c == QLatin1Char('&')) {
      // The ";" is looked for only as far as the longest entity reaches: a
      // search to the end for every "&" makes a large file of lone "&"s take
      // time that grows with the square of its size.
      const qsizetype semicolon =
          QStringView(text).mid(i + 1, kLongestEntity).indexOf(QLatin1Char(';')) + i + 1;
      if (semicolon > i + 1 && semicolon - i <= kLongestEntity) {
        const int value = entityValue(QStringView(text).mid(i + 1, semicolon - i - 1));
        if (value >= 0) {
          const char32_t code = char32_t(value);
          out += QString::fromUcs4(&code, 1);
          i = semicolon + 1;
          continue;
        }
      }
    }
    out += c;
    ++i;
  }
  return out;
}

QString removeExcessWhiteSpace(const QString &text) {
  QString out;
  out.reserve(text.size());
  bool blankRun = false, crSeen = false, lfSeen = false;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) {
      if (!blankRun) out += c;
      blankRun = true;
      crSeen = lfSeen = false;
      continue;
    }
    blankRun = false;
    if (c == QLatin1Char('\r')) {
      if (!crSeen) out += c;
      crSeen = true;
    } else if (c == QLatin1Char('\n')) {
      if (!lfSeen) out += c;
      lfSeen = true;
    } else {
      crSeen = lfSeen = false;
      out += c;
    }
  }
  return out;
}

QByteArray xmlTextAsFile(const QString &source, bool reduceWhiteSpace) {
  QString text = stripMarkup(source);
  if (reduceWhiteSpace) text = removeExcessWhiteSpace(text);
  TextEncoding encoding = TextEncoding::Ansi;
  return encodePlainText(text, encoding);
}

QByteArray xmlFileAsText(const QByteArray &bytes, bool reduceWhiteSpace) {
  QString text, why;
  if (!decodeSourceText(bytes, true, &text, &why)) text = decodePlainText(bytes).text;
  return xmlTextAsFile(text, reduceWhiteSpace);
}

namespace {
// The encoding an XML declaration at the very start names, or nothing.
QByteArray xmlDeclaredEncoding(const QByteArray &bytes) {
  if (!bytes.startsWith("<?xml")) return {};
  const qsizetype end = bytes.indexOf("?>");
  if (end < 0 || end > 1024) return {};
  const QByteArray declaration = bytes.left(end);
  qsizetype at = declaration.indexOf("encoding");
  if (at < 0) return {};
  at += 8;
  while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '=')) ++at;
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  const char quote = declaration[at];
  const qsizetype close = declaration.indexOf(quote, at + 1);
  return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1).trimmed().toLower();
}

// The charset a meta tag of an HTML file's head names, or nothing; a page
// whose text speaks of charsets names none by that.
QByteArray htmlDeclaredCharset(const QByteArray &bytes) {
  const QByteArray head = bytes.left(4096).toLower();
  qsizetype at = -1;
  for (qsizetype meta = head.indexOf("<meta"); meta >= 0 && at < 0; meta = head.indexOf("<meta", meta + 5)) {
    const qsizetype close = head.indexOf('>', meta);
    const qsizetype found = head.indexOf("charset=", meta);
    if (found >= 0 && (close < 0 || found < close)) at = found;
  }
  if (at < 0) return {};
  at += 8;
  while (at < head.size() && (head[at] == '"' || head[at] == '\'' || head[at] == ' ')) ++at;
  qsizetype end = at;
  while (end < head.size() && (std::isalnum(uchar(head[end])) || strchr("-_.:", head[end]))) ++end;
  return head.mid(at, end - at);
}

bool isWindows1252Name(const QByteArray &name) {
  static const char *const names[] = {"windows-1252", "cp1252",     "iso-8859-1", "iso8859-1", "iso_8859-1",
                                      "latin1",       "latin-1",    "l1",         "us-ascii",  "ascii"};
  for (const char *n : names)
    if (name == n) return true;
  return false;
}

bool startsWithByteOrderMark(const QByteArray &bytes) {
  return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
         bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4));
}
}  // namespace

bool decodeSourceText(const QByteArray &bytes, bool xml, QString *text, QString *why) {
  if (textFileKind(bytes) == TextFileKind::Binary) {
    *why = QStringLiteral("It is not a text file.");
    return false;
  }
  if (startsWithByteOrderMark(bytes)) {
    *text = decodePlainText(bytes).text;
    return true;
  }
  QByteArray named = xmlDeclaredEncoding(bytes);
  if (named.isEmpty() && !xml) named = htmlDeclaredCharset(bytes);
  // A file that says UTF-8 and is not was most often saved in the Windows
  // code page under an old header: read so, as an undeclared one is.
  if (named.isEmpty() || named == "utf-8" || named == "utf8") {
    *text = decodePlainText(bytes).text;
    return true;
  }
  // Old pages that name Latin-1 mean the Windows code page, as browsers read them.
  const QByteArray decoderName = isWindows1252Name(named) ? QByteArray("windows-1252") : named;
  QStringDecoder decoder(decoderName.constData());
  if (!decoder.isValid()) {
    *why = QStringLiteral("Its character set \"%1\" cannot be read here.").arg(QString::fromLatin1(named));
    return false;
  }
  const QString decoded = decoder(bytes);
  if (decoder.hasError()) {
    *why = QStringLiteral("It holds bytes that are not of its character set \"%1\".").arg(QString::fromLatin1(named));
    return false;
  }
  *text = decoded;
  return true;
}

bool convertedFileBytes(const QString &source, int type, bool reduceWhiteSpace, QByteArray *bytes, QString *error) {
  const int format = loadFormatOf(type);
  QByteArray sourceBytes;
  QString text;
  if (format != textformat::Docx) {
    // A pipe or a device would hold the run for good; a file whose bytes
    // are no text, or not of the character set it names, would be written
    // out as garbage: each is said and passed over.
    QString why;
    const ListFileStatus read = readListFileBytes(source, &sourceBytes, &why);
    if (read == ListFileStatus::Missing) why = QStringLiteral("It does not exist.");
    bool readable = read == ListFileStatus::Ok;
    if (readable && format != textformat::Rtf) readable = decodeSourceText(sourceBytes, type == XmlToText, &text, &why);
    if (readable && format == textformat::Rtf && textFileKind(sourceBytes) == TextFileKind::Binary) {
      why = QStringLiteral("It is not a text file.");
      readable = false;
    }
    if (!readable) {
      *error = why + QStringLiteral(" It is not converted: ") + QDir::toNativeSeparators(source);
      return false;
    }
  }
  if (type == XmlToText) {
    *bytes = xmlTextAsFile(text, reduceWhiteSpace);
    return true;
  }
  QTextDocument document;
  IoResult loaded;
  if (format == textformat::Html)
    document.setHtml(text);
  else
    loaded = loadTextDocument(source, format, &document);
  if (!loaded.ok) {
    *error = loaded.error;
    return false;
  }
  // A rich text cut short converts to a part of itself, which nothing in
  // the new file would tell from the whole.
  if (!loaded.warning.isEmpty()) {
    *error = loaded.warning;
    return false;
  }
  TextEncoding encoding = TextEncoding::Ansi;
  if (writesRtf(type)) {
    return documentFileBytes(textformat::Rtf, document, pageOrA4(loaded.page), encoding, bytes);
  }
  return documentFileBytes(textformat::Plain, document, PageAttributes{}, encoding, bytes);
}

void ConversionSaves::save(const QString &output, const QString &target, const QByteArray &bytes) {
  QString why;
  bool added = batch_.add(target, bytes, &why);
  if (!added && !pending_.empty()) {
    commit();
    added = batch_.add(target, bytes, &why);
  }
  if (!added) {
    commit();
    saved_(output, target, why);
    return;
  }
  pending_.push_back({output, target});
  targets_.insert(target);
  // A batch left holding nothing has already put the file in place (a file
  // system without unnamed temporaries): it is counted, or its failure said,
  // now rather than at the end of the run.
  if (batch_.size() == 0 || pending_.size() >= kBatchFiles) commit();
}

void ConversionSaves::commit() {
  if (pending_.empty()) return;
  const QStringList problems = batch_.commit();
  // Taken first: a caller told of a file may add more before this returns.
  const std::vector<Pending> done = std::move(pending_);
  pending_.clear();
  targets_.clear();
  for (size_t i = 0; i < done.size(); ++i) {
    // A file the batch gave no word of is not known to be on the disk.
    const QString problem = qsizetype(i) < problems.size() ? problems[qsizetype(i)]
                                                           : QStringLiteral("its save was not confirmed");
    saved_(done[i].output, done[i].target, problem);
  }
}

frm_HTML_convert::frm_HTML_convert(CorpusSettings &settings, const QString &folder, const QStringList &names,
                                   QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder) {
  setObjectName(QStringLiteral("frm_HTML_convert"));
  setWindowTitle(QStringLiteral("Folder:  ") + QDir::toNativeSeparators(folder));
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  auto *countRow = new QHBoxLayout;
  lblFilesToConvert = new QLabel(this);
  countRow->addWidget(new QLabel(QStringLiteral("Files eligible for conversion"), this));
  countRow->addWidget(lblFilesToConvert);
  countRow->addStretch(1);
  left->addLayout(countRow);
  lstHTMLfiles = new QListWidget(this);
  lstHTMLfiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstAllFiles = new QListWidget(this);
  lstAllFiles->hide();
  left->addWidget(lstHTMLfiles, 1);
  layout->addLayout(left, 1);

  auto *right = new QVBoxLayout;
  auto *types = new QGroupBox(this);
  auto *typesLayout = new QVBoxLayout(types);
  for (int t = 0; t < 6; ++t) {
    optType[t] = new QRadioButton(QString::fromLatin1(kTypeCaptions[t]), types);
    typesLayout->addWidget(optType[t]);
    connect(optType[t], &QRadioButton::toggled, this, [this, t](bool on) {
      if (!on || loading_) return;
      type_ = t;
      settings_.set(kConversionTypeLine, t);
      filterEligibleFiles(true);
    });
  }
  chkRemoveWhiteSpace = new QCheckBox(QStringLiteral("Remove excess lines && spaces from XML files"), types);
  typesLayout->addWidget(chkRemoveWhiteSpace);
  right->addWidget(types);
  auto *current = new QGridLayout;
  lblCurrentFile = new QLabel(this);
  lblCurrentFileNumber = new QLabel(this);
  current->addWidget(new QLabel(QStringLiteral("File name"), this), 0, 0);
  current->addWidget(lblCurrentFile, 0, 1);
  current->addWidget(lblCurrentFileNumber, 1, 1);
  right->addLayout(current);
  right->addStretch(1);
  cmdSelectAll = new QPushButton(QStringLiteral("&Select all files"), this);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  for (QPushButton *b : {cmdSelectAll, cmdProceed, cmdClose}) {
    b->setAutoDefault(false);
    right->addWidget(b);
  }
  layout->addLayout(right);
  connect(chkRemoveWhiteSpace, &QCheckBox::toggled, this, [](bool on) { removeWhiteSpaceChoice() = on; });
  connect(cmdSelectAll, &QPushButton::clicked, this, &frm_HTML_convert::SelectAllFiles);
  connect(cmdProceed, &QPushButton::clicked, this, &frm_HTML_convert::Proceed);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);

  // Opening: the stored type, the kept XML choice, the lists.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int stored = int(settings_.number(kConversionTypeLine));
  type_ = stored >= 0 && stored <= 5 ? stored : 0;
  optType[type_]->setChecked(true);
  chkRemoveWhiteSpace->setChecked(removeWhiteSpaceChoice());
  lstAllFiles->addItems(names);
  filterEligibleFiles(false);
  if (lstHTMLfiles->count() > 0) lstHTMLfiles->item(0)->setSelected(true);
  loading_ = false;
  QApplication::restoreOverrideCursor();
}

QStringList frm_HTML_convert::open(CorpusSettings &settings, const QString &folder, const QStringList &names,
                                   QWidget *parent) {
  frm_HTML_convert w(settings, folder, names, parent);
  w.setModal(true);
  runModal(w);
  return w.converted_;
}

int frm_HTML_convert::eligibleCount() const { return lstHTMLfiles->count(); }

void frm_HTML_convert::filterEligibleFiles(bool showZeroMessage) {
  const QString filter = conversionFilterText(type_);
  lstHTMLfiles->clear();
  for (int i = 0; i < lstAllFiles->count(); ++i)
    if (isEligibleForConversion(lstAllFiles->item(i)->text(), filter)) lstHTMLfiles->addItem(lstAllFiles->item(i)->text());
  lblFilesToConvert->setText(QString::number(lstHTMLfiles->count()));
  if (showZeroMessage && lstHTMLfiles->count() == 0)
    msgBox(QStringLiteral("There are no ") + filter +
               QStringLiteral(" files in the current directory !\t\r\n\r\nTry a different conversion type (see options)."),
           mb::OkOnly | mb::Information, QString(), this);
}

void frm_HTML_convert::SelectAllFiles() {
  lstHTMLfiles->hide();
  lstHTMLfiles->selectAll();
  if (lstHTMLfiles->count() > 0) lstHTMLfiles->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  lstHTMLfiles->show();
}

void frm_HTML_convert::Proceed() {
  if (running_) {
    interrupted_ = true;
    return;
  }
  runConversion();
}

void frm_HTML_convert::reject() {
  if (running_) {
    interrupted_ = true;
    return;
  }
  QDialog::reject();
}

void frm_HTML_convert::closeEvent(QCloseEvent *event) {
  if (running_) {
    interrupted_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frm_HTML_convert::runConversion() {
  if (lstHTMLfiles->count() == 0) {
    msgBox(QStringLiteral("No files elegible for conversion (list on left is empty)."), mb::OkOnly | mb::Information,
           QString(), this);
    return;
  }
  QStringList marked;
  for (int i = 0; i < lstHTMLfiles->count(); ++i)
    if (lstHTMLfiles->item(i)->isSelected()) marked << lstHTMLfiles->item(i)->text();
  if (marked.isEmpty()) {
    msgBox(QStringLiteral("No files selected in list on left."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const QString question =
      QStringLiteral("You have chosen to convert ") + QString::number(marked.size()) +
      QStringLiteral(" files.\r\n\r\nRemember that this option is intended for text conversion. If your files contain\t\r\n"
                     "images, maps, footnotes or headers/footers these will not be transferred to the\r\n"
                     "converted files. Your original files are not affected by any action taken here. \r\n\r\n"
                     "Do you wish to continue ?\r\n");
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;

  interrupted_ = false;
  running_ = true;
  cmdClose->setEnabled(false);
  cmdSelectAll->setEnabled(false);
  cmdProceed->setText(QStringLiteral("&Stop"));
  cmdProceed->setFocus();
  const bool htmlAsText = settings_.number(line::LoadHtmlAsText) == 1;
  bool askEachOverwrite = true;
  int counter = 0;
  // A file is counted, listed and shown converted only once it is on the
  // disk; one the disk refused is said with its name on show.
  ConversionSaves saves([&](const QString &output, const QString &target, const QString &problem) {
    if (problem.isEmpty()) {
      converted_ << output;
      ++counter;
      return;
    }
    lblCurrentFile->setText(output);
    lblCurrentFileNumber->setText(QString::number(counter));
    // Worded as each kind of file's own save words it.
    const QString reason = type_ == XmlToText ? problem : cannotWriteText(target, problem);
    msgBox(fileErrorText(QDir::toNativeSeparators(target), false, reason), mb::OkOnly | mb::Exclamation, QString(),
           this);
  });
  for (const QString &name : marked) {
    QApplication::processEvents();
    if (interrupted_) {
      // What was converted before the stop is on the disk before it is said.
      saves.commit();
      msgBox(QStringLiteral("User interrupted file conversion."), mb::OkOnly | mb::Exclamation, QString(), this);
      break;
    }
    const QString source = QDir(folder_).filePath(name);
    if (!QFileInfo::exists(source) || !passesConversionTest(name, type_, htmlAsText)) continue;
    const QString output = conversionOutputName(name, type_);
    const QString target = QDir(folder_).filePath(output);
    // A file made earlier in the run is on the disk before it is read or
    // asked about again, as it would be had it been saved alone.
    if (saves.waitsFor(target) || saves.waitsFor(source)) saves.commit();
    // An output name that leads to the source (a link) would put the
    // converted text in the original's place.
    if (pathsReachOneFile(target, source)) {
      saves.commit();
      msgBox(fileErrorText(QDir::toNativeSeparators(target), false,
                           QStringLiteral("It leads to the file to be converted, ") + name +
                               QStringLiteral(", which is left as it is.")),
             mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    if (QFileInfo::exists(target) && askEachOverwrite) {
      saves.commit();
      if (msgBox(QStringLiteral("This file exists in the current directory.\r\n\r\n") + output +
                     QStringLiteral("\r\n\r\nIf you proceed it will be overwritten. Continue anyway?\t\r\n"),
                 mb::YesNo | mb::DefaultButton2, QString(), this) != mb::Yes)
        break;
      if (msgBox(QStringLiteral("Confirm overwriting of every file in this group?\t\r\n"), mb::YesNo, QString(),
                 this) == mb::No)
        askEachOverwrite = false;
    }
    // The file in work is shown before it is written, numbered by its place
    // in the run; one that cannot be read or written is said, not counted.
    lblCurrentFileNumber->setText(QString::number(counter + saves.waiting() + 1));
    lblCurrentFile->setText(output);
    QApplication::processEvents();
    QByteArray bytes;
    QString error;
    if (convertedFileBytes(source, type_, chkRemoveWhiteSpace->isChecked(), &bytes, &error)) {
      saves.save(output, target, bytes);
      continue;
    }
    // The files before it are said first.
    saves.commit();
    lblCurrentFile->setText(output);
    lblCurrentFileNumber->setText(QString::number(counter));
    msgBox(fileErrorText(QDir::toNativeSeparators(target), false, error), mb::OkOnly | mb::Exclamation, QString(),
           this);
  }
  saves.commit();
  msgBox(QString::number(counter) + QStringLiteral(" files converted.\r\n"), mb::OkOnly | mb::Information, QString(),
         this);
  running_ = false;
  cmdClose->setEnabled(true);
  cmdSelectAll->setEnabled(true);
  cmdProceed->setText(QStringLiteral("&Proceed"));
  cmdProceed->setFocus();
}

}  // namespace vh::corpus
