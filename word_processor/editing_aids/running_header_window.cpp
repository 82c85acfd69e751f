#include "word_processor/editing_aids/running_header_window.h"

#include <QApplication>
#include <cmath>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/running_header_view.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
// The settings lines of the running header.
constexpr int kFooterText = 22, kHeaderText = 23, kHeaderAlignment = 24, kFontName = 25, kFontSize = 26, kBold = 27,
              kItalic = 28, kSeparator = 29, kBlankFirst = 30, kFooterAlignment = 31;
ScribeSettings &S() { return G().settings; }

rtf::NoteKind kindOf(bool footer, bool firstPageOnly) {
  if (footer) return firstPageOnly ? rtf::NoteKind::FooterFirst : rtf::NoteKind::Footer;
  return firstPageOnly ? rtf::NoteKind::HeaderFirst : rtf::NoteKind::Header;
}

// Left- and right-page kinds count as the plain one.
bool sameKind(int kind, rtf::NoteKind wanted) {
  const int part = rtf::headerFooterPart(int(wanted));
  return part != 0 && rtf::headerFooterPart(kind) == part;
}

QByteArray field(const char *instruction, char16_t mark) {
  return QByteArray("{\\field{\\*\\fldinst ") + instruction + "}{\\fldrslt \\u" + QByteArray::number(int(qint16(mark))) +
         "?}}";
}
}  // namespace

HeaderListRead readHeaderList(const QString &path) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const ListFileContents list = readListFile(path, options);
  return {list.status, list.lines, list.error};
}

bool writeHeaderList(const QString &path, const QStringList &entries, QString *error) {
  if (const QString problem = listEntriesProblem(entries); !problem.isEmpty()) {
    if (error) *error = problem;
    return false;
  }
  return writeListFile(path, entries, error);
}

QByteArray runningHeaderRtf(const RunningHeaderChoice &c) {
  static const char *const destinations[] = {"\\header", "\\headerf", "\\footer", "\\footerf"};
  QByteArray out = "{\\rtf1\\ansi{\\fonttbl{\\f0 " + rtf::escapeText(c.fontName.isEmpty() ? QStringLiteral("Arial") : c.fontName) +
                   ";}}{" + destinations[(c.footer ? 2 : 0) + (c.firstPageOnly ? 1 : 0)] + "\\pard\\plain";
  out += c.alignment == 1 ? "\\qr" : c.alignment == 2 ? "\\qc" : "\\ql";
  if (c.separator && !c.footer) out += "\\brdrb\\brdrs\\brdrw10\\brsp72";
  out += "\\f0\\fs" + QByteArray::number(std::clamp(c.fontSize, 1, 1638) * 2);
  if (c.bold) out += "\\b";
  if (c.italic) out += "\\i";
  out += ' ';
  if (c.firstPageOnly && c.blankFirstPage) {
    // A blank first page: a header of its own that shows nothing.
    out += " \\par}}";
    return out;
  }
  QString text = c.text;
  // The italic part of a header: between the first "<I>" and the first
  // "</I>", when that one stands after it; the two tags go.
  qsizetype italicFrom = -1, italicTo = -1;
  if (!c.footer) {
    italicFrom = text.indexOf(QLatin1String("<I>"));
    if (italicFrom >= 0) {
      italicTo = text.indexOf(QLatin1String("</I>"));
      if (italicTo < italicFrom) {
        italicFrom = italicTo = -1;
      } else {
        text.remove(italicTo, 4);
        text.remove(italicFrom, 3);
        italicTo -= 3;
      }
    }
  }
  const qsizetype page = text.lastIndexOf(QLatin1Char('#')), total = text.lastIndexOf(QLatin1Char('$'));
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == italicFrom) out += "{\\i ";
    if (i == italicTo) out += '}';
    if (i == page) out += field("PAGE", kPageNumberMark);
    else if (i == total) out += field("NUMPAGES", kPageTotalMark);
    else out += rtf::escapeText(text.mid(i, 1));
  }
  if (italicFrom >= 0 && italicTo >= text.size()) out += '}';
  out += "\\par}}";
  return out;
}

QString runningHeaderTextNote(const QString &text, bool footer) {
  QStringList notes;
  if (text.count(QLatin1Char('#')) > 1)
    notes << QStringLiteral("Only the last \"#\" becomes the current page; the others stay as typed.");
  if (text.count(QLatin1Char('$')) > 1)
    notes << QStringLiteral("Only the last \"$\" becomes the page total; the others stay as typed.");
  const qsizetype open = text.indexOf(QLatin1String("<I>")), close = text.indexOf(QLatin1String("</I>"));
  const bool tags = open >= 0 || close >= 0;
  if (tags && footer)
    notes << QStringLiteral("A footer has no italics: \"<I>\" and \"</I>\" stay as typed.");
  else if (tags && (open < 0 || close < open))
    notes << QStringLiteral("\"<I>\" needs a \"</I>\" after it; without one both stay as typed and nothing is italic.");
  return notes.join(QStringLiteral("\r\n\r\n"));
}

namespace {
// Removes the header or footer of one kind; its text before.
QString takeRunningHeader(QTextDocument &doc, rtf::NoteKind kind, bool remove) {
  QList<QPair<int, int>> parts;
  QString text;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      if (!format.hasProperty(rtf::kNoteKindProperty) || !sameKind(format.intProperty(rtf::kNoteKindProperty), kind))
        continue;
      parts.append({f.position(), f.position() + f.length()});
      text += f.text();
    }
  if (remove) {
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (qsizetype k = parts.size() - 1; k >= 0; --k) {
      c.setPosition(parts[k].first);
      c.setPosition(parts[k].second, QTextCursor::KeepAnchor);
      c.removeSelectedText();
    }
    c.endEditBlock();
  }
  return text;
}
}  // namespace

QString runningHeaderText(const TextControl &text, bool footer, bool firstPageOnly) {
  return takeRunningHeader(*text.document(), kindOf(footer, firstPageOnly), false);
}

bool SetRunningHeaderFooter(TextControl &text, const RunningHeaderChoice &choice) {
  const int start = text.selStart(), length = text.selLength();
  takeRunningHeader(*text.document(), kindOf(choice.footer, choice.firstPageOnly), true);
  if (choice.distance > 0) text.setHeaderFooterPosition(choice.footer ? 2 : 1, choice.distance);
  const bool empty = choice.text.isEmpty() && !(choice.firstPageOnly && choice.blankFirstPage);
  // The header and footer of all pages go onto a text of two pages or
  // more: a text of one page first gets a page break at its end.
  if (!empty && !choice.firstPageOnly && text.currentPages() < 2) text.pageBreakInsert(text.textLength());
  if (!empty) {
    text.setSelStart(0);
    text.setSelLength(0);
    text.setRtfSelText(runningHeaderRtf(choice));
  }
  const int kinds = text.headerFooter();
  keepRunningHeadersOutOfText(text);
  text.setSelStart(std::min(start, text.textLength()));
  text.setSelLength(std::max(0, std::min(length, text.textLength() - text.selStart())));
  text.setDataChanged(true);
  const int bit = choice.footer ? (choice.firstPageOnly ? 8 : 4) : (choice.firstPageOnly ? 2 : 1);
  return empty ? (kinds & bit) == 0 : (kinds & bit) != 0;
}

frmRunningHeader::frmRunningHeader(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmRunningHeader"));
  setWindowTitle(QStringLiteral("Specify running header/footer"));
  auto *bar = new QMenuBar(this);
  auto menu = [this, bar](const char *name, const QString &caption, auto slot) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, slot);
  };
  menu("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  menu("mnuRemove", QStringLiteral("&Remove"), [this] { Remove(); });
  menu("mnuFont", QStringLiteral("F&ont"), [this] { ChooseFont(); });
  menu("mnuAlign", QStringLiteral("&Align"), [this] { ChooseAlignment(false); });
  menu("mnuPageSetup", QStringLiteral("&Page setup"), [this] { cmdPageSetup->click(); });
  menu("mnuFirstFooter", QStringLiteral("First foo&ter"), [this] { Apply(true, true); });
  menu("mnuFirstHeader", QStringLiteral("First hea&der"), [this] { Apply(false, true); });
  menu("mnuFooter", QStringLiteral("&Footer"), [this] { Apply(true, false); });
  menu("mnuHeader", QStringLiteral("&Header"), [this] { Apply(false, false); });

  auto button = [this](QPushButton *&b, const char *name, const QString &caption, const QString &tip, auto slot) {
    b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
  };
  button(cmdHeader, "cmdHeader", QStringLiteral("Header"), QStringLiteral("Header on all pages"), [this] { Apply(false, false); });
  button(cmdFooter, "cmdFooter", QStringLiteral("Footer"), QStringLiteral("Footer on all pages"), [this] { Apply(true, false); });
  button(cmdFirstHeader, "cmdFirstHeader", QStringLiteral("First header"), QStringLiteral("Header of the first page"),
         [this] { Apply(false, true); });
  button(cmdFirstFooter, "cmdFirstFooter", QStringLiteral("First footer"), QStringLiteral("Footer of the first page"),
         [this] { Apply(true, true); });
  button(cmdRemove, "cmdRemove", QStringLiteral("Remove"), QStringLiteral("Remove header from current text"), [this] { Remove(); });
  button(cmdFont, "cmdFont", QStringLiteral("Font"), QStringLiteral("Font of header and footer"), [this] { ChooseFont(); });
  button(cmdAlign, "cmdAlign", QStringLiteral("Align"), QStringLiteral("Alignment of the header"), [this] { ChooseAlignment(false); });
  button(cmdPageSetup, "cmdPageSetup", QStringLiteral("Page setup"), QStringLiteral("Page setup"), [] {
    const int before = Host::current().DialogResult;
    // The text's own page setup, whose left-edge buttons move the text in
    // its window.
    if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("mnuFile_PageSetup_Clack"));
    Host::current().DialogResult = before;
  });
  button(cmdExit, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Close window"), [this] { close(); });
  button(cmdAlignFooter, "cmdAlignFooter", QStringLiteral("Align"), QStringLiteral("Alignment of the footer"),
         [this] { ChooseAlignment(true); });
  button(cmdPutInList1, "cmdPutInList1", QStringLiteral("Header to list"), QStringLiteral("Header text into the list"),
         [this] { PutInList(false); });
  button(cmdPutInList2, "cmdPutInList2", QStringLiteral("Footer to list"), QStringLiteral("Footer text into the list"),
         [this] { PutInList(true); });
  button(CopyToHeaderLine, "CopyToHeaderLine", QStringLiteral("To header"), QStringLiteral("Selected entry into the header box"),
         [this] { CopyToLine(false); });
  button(CopyToFooterLine, "CopyToFooterLine", QStringLiteral("To footer"), QStringLiteral("Selected entry into the footer box"),
         [this] { CopyToLine(true); });
  button(cmdDeleteItem, "cmdDeleteItem", QStringLiteral("Delete item"), QStringLiteral("Remove the selected entry"),
         [this] { DeleteItem(); });
  button(cmdCopyList, "cmdCopyList", QStringLiteral("Copy list"), QStringLiteral("All entries to the clipboard"),
         [this] { CopyList(); });

  txtHeaderText = new QLineEdit(this);
  txtFooterText = new QLineEdit(this);
  txtHeaderText->installEventFilter(this);
  chkSeparator = new QCheckBox(QStringLiteral("&Separator between header and text"), this);
  chkBlankFirstPage = new QCheckBox(QStringLiteral("Blank first page header/footer"), this);
  lblFontName = new QLabel(QStringLiteral("Font name"), this);
  lblFontSize = new QLabel(QStringLiteral("Font size"), this);
  lblFontAttribute = new QLabel(QStringLiteral("Attribute"), this);
  lblAlignment = new QLabel(QStringLiteral("Alignment"), this);
  lblAlignFooter = new QLabel(QStringLiteral("Alignment"), this);
  lstHeaderList = new QListWidget(this);

  auto *Frame1 = new QGroupBox(this);
  auto *frame = new QGridLayout(Frame1);
  frame->addWidget(new QLabel(QStringLiteral("Header text: # = current page, $ = page total; Italics = select text  and press <Alt-I>"), Frame1), 0, 0, 1, 4);
  frame->addWidget(txtHeaderText, 1, 0, 1, 3);
  frame->addWidget(cmdPutInList1, 1, 3);
  frame->addWidget(new QLabel(QStringLiteral("Footer text; font values as for header; use button on right for alignment "), Frame1), 2, 0, 1, 4);
  frame->addWidget(txtFooterText, 3, 0, 1, 2);
  frame->addWidget(cmdAlignFooter, 3, 2);
  frame->addWidget(cmdPutInList2, 3, 3);
  frame->addWidget(lblAlignFooter, 4, 2);
  frame->addWidget(chkSeparator, 4, 0);
  frame->addWidget(chkBlankFirstPage, 4, 1);
  auto *labels = new QHBoxLayout;
  for (QLabel *l : {lblFontName, lblFontSize, lblFontAttribute, lblAlignment}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    labels->addWidget(l, 1);
  }
  frame->addLayout(labels, 5, 0, 1, 4);
  frame->addWidget(lstHeaderList, 6, 0, 4, 3);
  frame->addWidget(CopyToHeaderLine, 6, 3);
  frame->addWidget(CopyToFooterLine, 7, 3);
  frame->addWidget(cmdDeleteItem, 8, 3);
  frame->addWidget(cmdCopyList, 9, 3);
  // Two rows: the four ways to apply and removal, then the settings.
  auto *buttons = new QGridLayout;
  int column = 0;
  for (QPushButton *b : {cmdHeader, cmdFooter, cmdFirstHeader, cmdFirstFooter, cmdRemove}) buttons->addWidget(b, 0, column++);
  column = 0;
  for (QPushButton *b : {cmdFont, cmdAlign, cmdPageSetup, cmdExit}) buttons->addWidget(b, 1, column++);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(buttons);
  layout->addWidget(Frame1, 1);
  setMinimumWidth(twipsToPixels(10200));
  resize(minimumWidth(), twipsToPixels(7470));

  // Opening.
  ApplyUserFontToControls(this, 0);
  chkSeparator->setChecked(S().number(kSeparator) == 1);
  chkBlankFirstPage->setChecked(S().number(kBlankFirst) == 1);
  if (S().number(kFontSize) < 6) S().set(kFontSize, 10);
  if (S().text(kFontName).isEmpty()) S().set(kFontName, target_.fontName());
  ShowHeaderSettings();
  txtHeaderText->setText(S().text(kHeaderText));
  txtFooterText->setText(S().text(kFooterText));
  listPath = programFolder() + QStringLiteral("/VH_HeaderList.txt");
  ReadHeaderList();
  ApplyWindowStyle(this);
}

void frmRunningHeader::showModal(TextControl &target, QWidget *parent) {
  frmRunningHeader w(target, parent);
  runModal(w);
}

void frmRunningHeader::CollectHeaderSettings() {
  S().set(kSeparator, chkSeparator->isChecked() ? 1 : 0);
  S().set(kBlankFirst, chkBlankFirstPage->isChecked() ? 1 : 0);
  S().set(kHeaderText, txtHeaderText->text());
  S().set(kFooterText, txtFooterText->text());
  Host::current().DialogResult = 1;
}

void frmRunningHeader::Apply(bool footer, bool firstPageOnly) {
  CollectHeaderSettings();
  RunningHeaderChoice c;
  c.footer = footer;
  c.firstPageOnly = firstPageOnly;
  c.text = footer ? txtFooterText->text() : txtHeaderText->text();
  c.alignment = int(S().number(footer ? kFooterAlignment : kHeaderAlignment));
  c.fontName = S().text(kFontName);
  c.fontSize = int(S().number(kFontSize));
  c.bold = S().number(kBold) == 1;
  c.italic = S().number(kItalic) == 1;
  c.separator = chkSeparator->isChecked();
  c.blankFirstPage = chkBlankFirstPage->isChecked();
  // The header stands the page dialog's header distance above the text
  // (the footer below it), in the unit of the measure dialogs.
  const double distance = Host::current().setting(QStringLiteral("Page.HeaderDistance"), 0).toDouble();
  if (distance > 0) {
    const int twips = int(std::lround(distance * (G().MeasureUnit == 2 ? 567 : 1440)));
    c.distance = std::max(0, (footer ? target_.pageMarginB() : target_.pageMarginT()) - twips);
  }
  // The text is written all the same: the note tells what will show.
  if (const QString note = runningHeaderTextNote(c.text, footer); !note.isEmpty() && !(firstPageOnly && c.blankFirstPage))
    msgBox(note, mb::OkOnly | mb::Exclamation, QString(), this);
  SetRunningHeaderFooter(target_, c);
}

void frmRunningHeader::Remove() {
  if (msgBox(QStringLiteral("Remove header from current text?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  S().set(kSeparator, 0);
  S().set(kBlankFirst, 1);
  S().set(kHeaderText, QString());
  RunningHeaderChoice c;  // the header of all pages, emptied
  SetRunningHeaderFooter(target_, c);
}

void frmRunningHeader::ChooseAlignment(bool footer) {
  Host &h = Host::current();
  // The chooser's exit and its close box leave this; only a choice
  // replaces it.
  h.DialogResult = -1;
  h.setValue(QStringLiteral("AlignChooserMode"), 1);
  frmIndent::showModal(target_, this);
  h.setValue(QStringLiteral("AlignChooserMode"), 0);
  if (h.DialogResult >= 0 && h.DialogResult <= 2) S().set(footer ? kFooterAlignment : kHeaderAlignment, h.DialogResult);
  ShowHeaderSettings();
}

void frmRunningHeader::ChooseFont() {
  std::array<int, 7> flags{};
  flags[0] = S().number(kBold) == 1 ? 1 : 0;
  flags[1] = S().number(kItalic) == 1 ? 1 : 0;
  const QuickFontChoice choice =
      frmQuickNameSize::ask(S().text(kFontName), QString::number(S().number(kFontSize)), flags, this);
  if (choice.accepted) {
    if (!choice.fontName.isEmpty()) S().set(kFontName, choice.fontName);
    if (choice.size > 0) S().set(kFontSize, choice.size);
    S().set(kBold, flags[0]);
    S().set(kItalic, flags[1]);
  }
  ShowHeaderSettings();
  ClearFontStyleFlags();
}

void frmRunningHeader::ShowHeaderSettings() {
  auto alignment = [](QLabel *label, qint64 value) {
    if (value == 0) label->setText(QStringLiteral("Left"));
    else if (value == 1) label->setText(QStringLiteral("Right"));
    else if (value == 2) label->setText(QStringLiteral("Center"));
  };
  alignment(lblAlignment, S().number(kHeaderAlignment));
  alignment(lblAlignFooter, S().number(kFooterAlignment));
  lblFontName->setText(S().text(kFontName));
  lblFontSize->setText(QString::number(S().number(kFontSize)));
  const bool bold = S().number(kBold) == 1, italic = S().number(kItalic) == 1;
  if (!bold && !italic) lblFontAttribute->setText(QStringLiteral("Plain"));
  else if (bold && !italic) lblFontAttribute->setText(QStringLiteral("Bold"));
  else if (italic && !bold) lblFontAttribute->setText(QStringLiteral("Italic"));
}

void frmRunningHeader::ReadHeaderList() {
  const HeaderListRead read = readHeaderList(listPath);
  listRead = read.status != ListFileStatus::ReadError;
  if (read.status == ListFileStatus::ReadError) {
    msgBox(QStringLiteral("Can't open file: ") + listPath, mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  lstHeaderList->clear();
  lstHeaderList->addItems(read.entries);
}

void frmRunningHeader::WriteHeaderList() {
  // A list that could not be read is left as it is.
  if (!listRead) return;
  QStringList entries;
  for (int i = 0; i < lstHeaderList->count(); ++i) entries << lstHeaderList->item(i)->text();
  QString error;
  if (!writeHeaderList(listPath, entries, &error)) ReportFileError(listPath, false, error, true);
}

void frmRunningHeader::PutInList(bool footer) {
  const QString text = (footer ? txtFooterText : txtHeaderText)->text();
  // An entry the list would read back as another, or not at all, is
  // refused here rather than lost at closing.
  const QString problem = text.trimmed().isEmpty() ? QStringLiteral("An empty line cannot stand in the list.") : listEntryProblem(text);
  if (!problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  lstHeaderList->addItem(text);
}

void frmRunningHeader::CopyToLine(bool footer) {
  if (const QListWidgetItem *it = lstHeaderList->currentItem()) (footer ? txtFooterText : txtHeaderText)->setText(it->text());
}

void frmRunningHeader::DeleteItem() {
  if (const int row = lstHeaderList->currentRow(); row >= 0) delete lstHeaderList->takeItem(row);
}

void frmRunningHeader::CopyList() {
  QString all;
  for (int i = 0; i < lstHeaderList->count(); ++i) all += lstHeaderList->item(i)->text() + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(all);
  ShowClipboardContents();
}

void frmRunningHeader::MarkItalic() {
  const int start = txtHeaderText->selectionStart() < 0 ? txtHeaderText->cursorPosition() : txtHeaderText->selectionStart();
  const int length = int(txtHeaderText->selectedText().size());
  QString text = txtHeaderText->text();
  text.insert(start + length, QStringLiteral("</I>"));
  text.insert(start, QStringLiteral("<I>"));
  txtHeaderText->setText(text);
  txtHeaderText->setCursorPosition(start + length + 3);
}

bool frmRunningHeader::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtHeaderText && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
      close();
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      const int answer = msgBox(QStringLiteral("YES = Create/alter header.\r\n\r\nNO = Create/alter footer.\r\n\r\nCANCEL = Just continue."),
                                mb::YesNoCancel | mb::Question, QString(), this);
      if (answer == mb::Yes) cmdHeader->click();
      else if (answer == mb::No) cmdFooter->click();
      return true;
    }
    if (key->key() == Qt::Key_I && mods == Qt::AltModifier) {
      MarkItalic();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmRunningHeader::done(int result) {
  if (!closed_) {
    closed_ = true;
    S().set(kHeaderText, txtHeaderText->text());
    S().set(kFooterText, txtFooterText->text());
    WriteHeaderList();
  }
  QDialog::done(result);
}

}  // namespace vh::scribe
