// The document window's small commands that the main window's menus reach
// by name: editing through the text box's own calls, positions and jumps,
// the date stamp, and the arrangement and zoom of the windows.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextDocument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/file_dialogs/templates_window.h"
#include "common/core/mdi_helpers.h"
#include "common/core/mini_texts.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/quick_undelete.h"
#include "common/core/text_helpers.h"
#include "common/platform/documents/rtf_to_html.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/paragraph_sort.h"
#include "common/text_windows/quote_conversion.h"
#include "common/text_windows/save_untitled_window.h"
#include "common/text_windows/toc_numbering.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "text_tool/frame/workbench_routines.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "text_tool/document/conversion_params.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/analysis/small_strings_window.h"
#include "text_tool/document/symbol_palette.h"

#include <array>

#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/undo_buffers_window.h"
#include "text_tool/document/structure_window.h"
#include "text_tool/document/quick_reposition_window.h"
#include "text_tool/document/sort_choice_window.h"
#include "text_tool/document/toc_marker_window.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/locate_window.h"
#include "text_tool/document/numbering_window.h"
#include "text_tool/document/positions.h"
#include "text_tool/frame/main_window.h"

namespace vh::workbench {

namespace {
// The found place comes into view with the lines after it, as a find does.
void showCaret(TextControl *box) {
  if (!box->editor()) return;
  scrollFindIntoView(*box, box->selStart(), box->selLength(), box->text());
}
}  // namespace

void mdiDocForm::focusText() { rtfRichTextBox1->setFocus(); }

// --- Editing ------------------------------------------------------------------

void mdiDocForm::MenuEdit_Copy_Clack() {
  rtfRichTextBox1->copy();
  focusText();
}

void mdiDocForm::MenuEdit_Cut_Clack() {
  if (wb_.TrackChanges && rtfRichTextBox1->selLength() > 0) {
    // A tracked cut stays in the text, struck through in the deletion
    // colour.
    rtfRichTextBox1->setFontStrikethru(1);
    rtfRichTextBox1->setForeColor(long(wb_.settings.number(line::DeletionColour)));
    wb_.MarkTextAltered(this);
  } else {
    rtfRichTextBox1->cut();
  }
  focusText();
}

void mdiDocForm::MenuEdit_Paste_Clack() {
  TextControl *box = rtfRichTextBox1;
  if (!wb_.TrackChanges) {
    box->paste();
  } else {
    // A tracked paste is marked as an insertion: underlined in the
    // insertion colour, the caret after it.
    const int start = box->selStart();
    box->paste();
    const int end = box->selStart();
    if (end > start) {
      box->setSelStart(start);
      box->setSelLength(end - start);
      box->setFontStrikethru(0);
      box->setFontUnderline(1);
      box->setForeColor(long(wb_.settings.number(line::InsertionColour)));
      box->setSelStart(end);
    }
  }
  wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::MenuEdit_Delete_Clack() {
  TextControl *box = rtfRichTextBox1;
  if (box->selLength() > 0) {
    if (wb_.TrackChanges) {
      // A tracked deletion stays in the text, struck through in the
      // deletion colour.
      box->setFontStrikethru(1);
      box->setForeColor(long(wb_.settings.number(line::DeletionColour)));
      wb_.MarkTextAltered(this);
    } else {
      box->setSelText(QString());
    }
  }
  focusText();
}

void mdiDocForm::MenuEdit_SelectAll_Clack() {
  rtfRichTextBox1->selectAll();
  focusText();
}

void mdiDocForm::mnuEdit_Undo_Clack() {
  rtfRichTextBox1->undo();
  focusText();
}

void mdiDocForm::mnuEdit_Redo_Clack() {
  rtfRichTextBox1->redo();
  focusText();
}

void mdiDocForm::mnuQuickUndelete_Clack() {
  // Its "&Undo buffers" goes on to this text's undo buffers (Alt+F11).
  frmQuickUndelete::showModal([this] { RestoreUndoBuffer(); }, &wb_.main());
  focusText();
}

void mdiDocForm::mnuFile_Drafts_Clack() {
  // Opened from the menu the drafts window is in its normal mode (0), not
  // the closing question's.
  Host &h = Host::current();
  h.DialogResult = 0;
  h.showDraftsWindow();
  h.DialogResult = 0;
  focusText();
}

void mdiDocForm::mnuView_MiniTextFiles_Clack() {
  MiniTextsForm form;
  form.insertSelectedPart = true;
  form.keepMinimumSize = true;
  // A box goes in over the text's selection, as a paste does.
  form.replaceDocumentSelection = true;
  // Beside the texts, so that the user goes on writing while it is open.
  frmFormattedStrings::showModeless(QStringLiteral("VH_Workbench"), form, &wb_.main());
}

void mdiDocForm::mnuFormat_InsDate_Clack() {
  if (const QString date = frmDateType::chooseText(&wb_.main()); !date.isEmpty()) {
    rtfRichTextBox1->setSelText(date);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

void mdiDocForm::MenuTools_Calendar_Clack() { mnuFormat_InsDate_Clack(); }

// --- Positions and jumps -------------------------------------------------------------

void mdiDocForm::mnuView_PositionInfo_Clack() {
  TextControl *box = rtfRichTextBox1;
  PositionFacts facts;
  facts.line = box->lineFromChar(box->selStart());
  facts.lastLine = box->lineFromChar(std::max(0, box->textLength() - 1));
  facts.pageLength = int(wb_.settings.number(line::PageLength));
  facts.offset = box->selStart();
  facts.length = box->textLength();
  msgBox(positionReportText(facts), mb::OkOnly | mb::Information, positionReportTitle(facts.pageLength));
  focusText();
}

void mdiDocForm::mnuView_GotoLine_Clack() {
  const QString text = rtfRichTextBox1->text();
  const int total = lineCountOf(text);
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter line no. (total: ") + QString::number(total) + QStringLiteral(")."),
               QString(), LastLineEntry, &wb_.main());
  if (answer) {
    LastLineEntry = *answer;
    bool ok = false;
    const int n = answer->trimmed().toInt(&ok);
    const int at = ok ? endOfLine(text, n) : -1;
    if (at >= 0) {
      rtfRichTextBox1->setSelStart(at);
      showCaret(rtfRichTextBox1);
    }
  }
  ShowCaretLine();
  focusText();
}

void mdiDocForm::mnuView_FindToC_Clack() {
  focusText();
  const QString marker = wb_.settings.text(line::TocMarker);
  if (marker.isEmpty()) return;
  // From the character after the caret on: a marker right at the caret is
  // the next one (a caret behind a marker found last is past it already).
  const qsizetype at = rtfRichTextBox1->text().indexOf(marker, rtfRichTextBox1->selStart());
  if (at < 0) return;
  rtfRichTextBox1->setSelStart(int(at + marker.size()));
  showCaret(rtfRichTextBox1);
}

void mdiDocForm::BlitzFind(int direction) {
  focusText();
  TextControl *box = rtfRichTextBox1;
  const int at = nextInstance(box->text(), wb_.settings.text(line::QuickFindText), box->selStart(), box->selLength(),
                              direction == 1);
  BlitzFindPos = at + 1;
  if (at < 0) return;
  box->setSelStart(at);
  box->setSelLength(int(wb_.settings.text(line::QuickFindText).size()));
  showCaret(box);
}

void mdiDocForm::BlitzFind_Clack() { BlitzFind(1); }

void mdiDocForm::QuickReposition() {
  TextControl *box = rtfRichTextBox1;
  if (HeldPosition != 0) {
    if (frmQuickReposition::ask(HeldExcerpt, false, &wb_.main())) {
      box->setSelStart(std::min(HeldPosition, box->textLength()));
      HeldPosition = 0;
    }
    return focusText();
  }
  const int caret = box->selStart();
  // A caret at the very start holds nothing.
  if (caret == 0) return focusText();
  HeldPosition = caret;
  HeldExcerpt = box->text().mid(caret - 1, 64);
  for (QChar &c : HeldExcerpt) {
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  }
  frmQuickReposition::ask(HeldExcerpt, true, &wb_.main());
  focusText();
}

QString mdiDocForm::ctrlGString() const {
  const WorkbenchSettings &s = wb_.settings;
  const qint64 kind = s.number(line::CtrlGKind);
  if (kind >= 0 && kind <= 3) return s.text(line::ReturnString1 + int(kind));
  if (kind == 4) return s.text(line::TocMarker).left(1);
  if (kind == 5) return s.text(line::CommentMarker);
  if (kind == 6) return s.text(line::JokerString);
  return QString();
}

void mdiDocForm::JumpToKeyString(int direction) {
  TextControl *box = rtfRichTextBox1;
  const QString what = ctrlGString();
  const int at = what.isEmpty() ? -1 : nextInstance(box->text(), what, box->selStart(), box->selLength(), direction == 1);
  if (at < 0) {
    ShowNoFurtherFind(what);
  } else {
    box->setSelStart(at);
    showCaret(box);
    box->setSelStart(at);
    box->setSelLength(int(what.size()));
  }
  focusText();
}

// --- HTML from the selection -----------------------------------------------------------

void mdiDocForm::mnuView_RTF2HTML_Clack() {
  if (rtfRichTextBox1->selLength() == 0) {
    msgBox(QStringLiteral("No text selected yet!"), mb::OkOnly | mb::Exclamation);
    return focusText();
  }
  Host &h = Host::current();
  h.DialogResult = 0;
  frmConversionParams::showModal(wb_, &wb_.main());
  if (h.DialogResult != 1) return focusText();
  h.DialogResult = 0;
  const WorkbenchSettings &s = wb_.settings;
  HtmlConversionOptions options;
  options.addHeader = s.number(line::HtmlAddHeader) == 1;
  options.spanNotFont = s.number(line::HtmlSpanNotFont) == 1;
  QString html = rtfToHtml(rtfRichTextBox1->rtfSelText(), options);
  if (s.number(line::HtmlBreaksToParagraphs) == 1) html = doubleBreaksToParagraphs(html);
  if (s.number(line::HtmlSmartQuotes) == 1) html = straightToSmartQuotes(html);
  QApplication::clipboard()->setText(html);
  msgBox(QStringLiteral("HTML code from text selection is now in the Windows clipboard!"), mb::OkOnly | mb::Information);
  focusText();
}

void mdiDocForm::mnuEdit_Text_to_HTML_Clack() {
  if (msgBox(QStringLiteral("Put (selected) text into clipboard in HTML format ?\t"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return focusText();
  QApplication::clipboard()->setText(rtfToHtml(rtfRichTextBox1->rtfSelText()));
  focusText();
}

void mdiDocForm::mnuMacro_WordList_Clack() { mnuEdit_WordList_Clack(); }

// --- Quotes ------------------------------------------------------------------------

void mdiDocForm::mnuPlainToSmartQuotes_Clack() { PlainToSmartQuotes(false); }

void mdiDocForm::PlainToSmartQuotes(bool quiet) {
  TextControl *box = rtfRichTextBox1;
  const int caret = box->selStart();
  const bool doubleToSingle = Host::current().value(QLatin1String(kDoubleToSingleChoice)).toInt() == 1;
  // Typographic double quotes of any kind become straight first, so that
  // every pair is made anew.
  // A text being loaded is compared with nothing: no copy of it is kept.
  const QString before = quiet ? QString() : box->text();
  const SmartQuoteConversion run = convertPlainToSmartQuotesInText(*box, true, doubleToSingle);
  box->setSelStart(caret);
  // A text being loaded is not altered by it.
  if (quiet) return;
  if (run.text != before) wb_.MarkTextAltered(this);
  msgBox(QLatin1Char(' ') + quoteConversionReport(run, doubleToSingle), mb::OkOnly | mb::Information);
  focusText();
}

// --- Table of contents ---------------------------------------------------------------

void mdiDocForm::mnuMerge_Layers_Clack() {
  frmNumberToC::showModal(wb_, rtfRichTextBox1, &wb_.main());
  focusText();
}

void mdiDocForm::mnuView_ToCTree_Clack() { frmDocStruct::showForActiveText(wb_); }

// --- Templates ------------------------------------------------------------------------

void mdiDocForm::mnuMacro_Template_Clack() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTemplatePath"), QString());
  h.setValue(QStringLiteral("TemplateInsertFlag"), 0);
  TemplatesForm form;
  const WorkbenchSettings &s = wb_.settings;
  // The window and its buttons take the button colour only as the file
  // chooser's buttons do.
  if (buttonColoursApply(long(s.number(line::ButtonColour)), int(s.number(line::WindowsTenStyle)),
                         int(s.number(line::DisplayButtonsInColour))))
    form.buttonColour = s.number(line::ButtonColour);
  frmTemplates::showModal(&wb_.main(), form);
  const QString path = h.value(QStringLiteral("ChosenTemplatePath")).toString();
  if (path.isEmpty()) return focusText();
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path, CannotLocateForm::Brief);
    return focusText();
  }
  const int format = path.toUpper().endsWith(QLatin1String(".RTF")) ? textformat::Rtf : textformat::Plain;
  if (h.value(QStringLiteral("TemplateInsertFlag")).toInt() == 1) {
    TmpRtf->setText(QString());
    if (TmpRtf->load(path, format)) {
      TmpRtf->selectAll();
      rtfRichTextBox1->setRtfSelText(TmpRtf->rtfSelText());
      wb_.MarkTextAltered(this);
    }
    TmpRtf->setText(QString());
    return focusText();
  }
  // Opened as a new untitled text, so that a save never writes over the
  // template itself.
  wb_.StartNewText();
  DocumentWindow *w = wb_.activeDocument();
  if (!w || w == this || !isUntitled(w->Caption())) return;
  w->TextFormat = format;
  if (w->rtfRichTextBox1->load(path, format)) wb_.MarkTextAltered(w);
  w->rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuMacro_SmallStr_Clack() {
  frmSmallStrings::Options options;
  options.chooseFont = [](QWidget *owner) { return frmFontList::ask(owner); };
  InsertSmallString(wb_, std::move(options));
  focusText();
}

// --- Appending and sorting ---------------------------------------------------------

void mdiDocForm::mnuFile_Append_Clack() {
  const QString kept = QDir::currentPath();
  const QString caption = Caption().toUpper();
  wb_.DialogKind = 2;
  wb_.DialogTitle = QStringLiteral("Append text to file ");
  if (caption.endsWith(QLatin1String(".RTF"))) wb_.FilePattern = QStringLiteral("*.rtf");
  else if (caption.endsWith(QLatin1String(".TXT"))) wb_.FilePattern = QStringLiteral("*.txt");
  else wb_.FilePattern = QStringLiteral("*.*");
  wb_.ChooseFiles(1);
  wb_.DialogKind = dialogkind::Texts;
  const QString target = wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
  QDir::setCurrent(kept);
  if (target.isEmpty()) return focusText();

  const bool rich = target.toUpper().endsWith(QLatin1String(".RTF"));
  QByteArray bytes;
  const QString reason = readWholeForRewrite(target, rich, &bytes);
  if (!reason.isEmpty()) {
    msgBox(QStringLiteral("Cannot read the following file whole, so nothing was appended to it:\r\n\r\n") + target +
               QStringLiteral("\r\n\r\n") + reason,
           mb::OkOnly | mb::Exclamation);
    TmpRtf->setText(QString());
    return focusText();
  }

  const QString what = rtfRichTextBox1->selLength() > 0 ? QStringLiteral("selection") : QStringLiteral("text");
  const int answer = msgBox(QStringLiteral("Append ") + what +
                                QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + target,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) {
    TmpRtf->setText(QString());
    return focusText();
  }
  if (rtfRichTextBox1->selLength() == 0) rtfRichTextBox1->selectAll();
  const QByteArray appended = rtfRichTextBox1->rtfSelText();
  if (answer == mb::No) {
    TmpRtf->setSelStart(TmpRtf->textLength());
    TmpRtf->setSelText(QStringLiteral("\r\n\r\n") + QString(64, QLatin1Char('+')) + QStringLiteral("\r\n\r\n"));
  } else {
    TmpRtf->setSelStart(0);
    TmpRtf->setSelText(QStringLiteral("\r\n"));
  }
  TmpRtf->setRtfSelText(appended);
  TmpRtf->setSelText(QStringLiteral("\r\n"));

  QString error;
  const bool saved = writeWholeAfterRewrite(target, rich, bytes, &error);
  TmpRtf->setText(QString());
  QDir::setCurrent(kept);
  if (!saved) {
    ReportSaveDeleteFailure(target, false, error);
    return focusText();
  }
  if (msgBox(QStringLiteral("Appended ") + what + QStringLiteral(" to following file. Unload text now ?\r\n\r\n") +
                 target,
             mb::YesNo | mb::Question) == mb::Yes) {
    wb_.main().closeDocument(this);
    return;
  }
  rtfRichTextBox1->setSelStart(0);
  focusText();
}

void mdiDocForm::mnuView_EnterTocMarker_Clack() { EnterTocMarker(); }

void mdiDocForm::mnuView_SpecifyMarkers_Clack() {
  frmMarkers::showModal(wb_, &wb_.main());
  focusText();
}

void mdiDocForm::EnterUserTocMarker() {
  wb_.settings.set(line::UseTocMarkerTwo, 1);
  EnterTocMarker();
  wb_.settings.set(line::UseTocMarkerTwo, 0);
}

void mdiDocForm::EnterTocMarker() {
  TextControl *box = rtfRichTextBox1;
  const double keptSize = box->fontSize();
  const int keptBold = box->fontBold(), keptItalic = box->fontItalic();
  const long keptColour = box->foreColor();
  const int start = box->selStart(), length = box->selLength();
  wb_.ChosenTocLevel.clear();
  frmEnterToC::showModal(wb_, &wb_.main());
  if (wb_.ChosenTocLevel.size() == 1) {
    const WorkbenchSettings &s = wb_.settings;
    const QString marker = s.text(s.number(line::UseTocMarkerTwo) == 1 ? line::TocMarkerTwo : line::TocMarker).left(1);
    const double size = kTocMarkerSizes[std::clamp(wb_.ChosenTocFontSizeIndex, 0, 5)];
    const bool faded = s.number(line::TocFaded) == 1;
    const auto put = [&](int at, const QString &what) {
      box->setSelStart(at);
      box->setSelText(what);
      box->setSelStart(at);
      box->setSelLength(int(what.size()));
      box->setFontSize(size);
      if (faded) {
        box->setForeColor(long(s.number(line::FadingColour)));
        box->setFontBold(0);
        box->setFontItalic(0);
      }
    };
    const QString opening = marker + wb_.ChosenTocLevel;
    put(start, opening);
    // A selected heading is closed by the marker alone.
    if (length > 0) put(start + length + int(opening.size()), marker);
    box->setSelStart(start + int(opening.size()));
    box->setFontSize(keptSize);
    box->setFontBold(keptBold);
    box->setFontItalic(keptItalic);
    box->setForeColor(keptColour);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

namespace {
const QString kPointOfExit = QStringLiteral("[ Editing stopped here");
}  // namespace

void mdiDocForm::mnuInsert_PointOfExit_Clack() {
  TextControl *box = rtfRichTextBox1;
  const QDateTime now = QDateTime::currentDateTime();
  box->setSelText(QStringLiteral("\r\n"));
  const long kept = box->foreColor();
  box->setForeColor(0x40F0);
  box->setSelText(kPointOfExit + QStringLiteral(" --- ") + formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy")) +
                  QStringLiteral("; ") + formatTime(now.time(), QStringLiteral("hh:mm")) + QStringLiteral(" ]"));
  box->setForeColor(kept);
  box->setSelText(QStringLiteral("\r\n\r\n"));
  wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::mnuInsert_FindPointOfExit_Clack() {
  const QString text = rtfRichTextBox1->text();
  const qsizetype at = text.indexOf(kPointOfExit);
  if (at < 0) msgBox(QStringLiteral("No find for \"Editing stopped here\" marker"), mb::OkOnly | mb::Exclamation);
  else rtfRichTextBox1->setSelStart(StringPositions(text).position(at));  // an emoji before it counts one place
  focusText();
}

void mdiDocForm::mnuFormat_EnterKeywords_Clack() {
  TextControl *box = rtfRichTextBox1;
  if (box->selLength() == 0) return focusText();
  const int start = box->selStart(), length = box->selLength();
  const QString begin = wb_.settings.text(line::KeywordBegin), end = wb_.settings.text(line::KeywordEnd);
  box->setSelStart(start + length);
  box->setSelText(end);
  box->setSelStart(start);
  box->setSelText(begin);
  // Places in the text: a character outside the Basic Multilingual Plane
  // in a marker counts one.
  box->setSelStart(start + StringPositions::length(begin) + length + StringPositions::length(end));
  wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::AssignAltAKey() { EnterBrackets(-1); }

void mdiDocForm::EnterBrackets(int whichOnes) {
  TextControl *box = rtfRichTextBox1;
  static const QString pairs[] = {QStringLiteral("//"), QStringLiteral("[]"), QStringLiteral("{}")};
  // -1: the typographic single quotes.
  const QString pair = whichOnes < 0 ? QStringLiteral("\u2018\u2019") : pairs[std::clamp(whichOnes, 0, 2)];
  if (box->selLength() == 0) {
    box->setFontBold(0);
    box->setFontItalic(0);
    box->setFontUnderline(0);
    box->setSelText(pair);
    box->setSelStart(box->selStart() - 1);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

void mdiDocForm::mnuStoreToBuff_Clack() { StoreInBlockBuffer(); }

void mdiDocForm::mnuBlkBuff_Clack() { frmBlockBuffs::showModeless(&wb_.main()); }

void mdiDocForm::StoreInBlockBuffer() {
  // The next of the four buffers in turn; the window opens beside the
  // main window when it is not open, and the typing goes on in the text.
  vh::StoreInBlockBuffer(*rtfRichTextBox1, [this] {
    frmBlockBuffs::showModeless(&wb_.main(), false);
    wb_.main().activateWindow();
  });
  focusText();
}

void mdiDocForm::mnuUndoBuff_Clack() { RestoreUndoBuffer(); }

void mdiDocForm::mnuSpellChecker_Clack() {
  Host &host = Host::current();
  int american = host.keptValue(QStringLiteral("SpellAmericanEnglish"), 0).toInt();
  RunSpellCheck(*rtfRichTextBox1, windowTitle(), american, this);
  host.keepValue(QStringLiteral("SpellAmericanEnglish"), american);
  focusText();
}

void mdiDocForm::mnuPrint_Clack() {
  // The preview pages through a copy, so that paging never moves the
  // caret or the view of the text itself.
  TextControl copy(this);
  copy.hide();
  const int caret = rtfRichTextBox1->selStart(), length = rtfRichTextBox1->selLength();
  rtfRichTextBox1->setSelLength(0);
  copy.setRtfSelText(rtfRichTextBox1->rtfSelText());
  rtfRichTextBox1->setSelStart(caret);
  rtfRichTextBox1->setSelLength(length);
  PrintPreviewForm form;
  form.documentName = QFileInfo(windowTitle()).fileName();
  form.sayWhenNoPrinter = true;
  form.menuFont = wb_.main().menuBar()->font();
  // Pages in place of an open text's file would be behind its window.
  form.refusedOutput = [this](const QString &file) {
    const DocumentWindow *holder = wb_.windowHoldingFile(QFileInfo(file).absoluteFilePath(), nullptr);
    return holder ? OpenInAnotherWindowText(holder->Caption()) : QString();
  };
  frmPrintPreview::ShowPreview(copy, &wb_.main(), {}, form);
  focusText();
}

void mdiDocForm::StoreDeletedSelection() { StoreSelectionInNextBuffer(*rtfRichTextBox1, wb_.UndoBuffers); }

void mdiDocForm::RestoreUndoBuffer() {
  const int chosen = frmUndoBuffs::chooseAtBuffersPlace(wb_.UndoBuffers, &wb_.main());
  if (chosen >= 1 && chosen <= 4 && !wb_.UndoBuffers.text[size_t(chosen - 1)].isEmpty()) {
    rtfRichTextBox1->setRtfSelText(wb_.UndoBuffers.text[size_t(chosen - 1)]);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

void mdiDocForm::MenuTools_InsertText_Clack() { InsertTextFile(); }

void mdiDocForm::InsertTextFile() {
  const QString kept = QDir::currentPath();
  wb_.DialogKind = dialogkind::Texts;
  wb_.DialogTitle = QStringLiteral("Select a file to insert");
  wb_.FilePattern = QStringLiteral("*.*");
  wb_.ChosenCount = 0;
  wb_.ChooseFiles(1);
  const QString chosen = wb_.ChosenCount > 0 ? wb_.ChosenFiles.value(0) : QString();
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return focusText();
  // Only a file read whole goes in; a binary file or one that cannot be
  // read is named, and the text stays as it was.
  QByteArray bytes;
  const QString reason = readWholeForRewrite(chosen, chosen.toUpper().endsWith(QLatin1String(".RTF")), &bytes, true);
  if (!reason.isEmpty()) {
    TmpRtf->setText(QString());
    msgBox(QStringLiteral("Can't import file: ") + chosen + QStringLiteral("\r\n\r\n") + reason,
           mb::OkOnly | mb::Exclamation);
    return focusText();
  }
  rtfRichTextBox1->setSelText(TmpRtf->text());
  TmpRtf->setText(QString());
  wb_.MarkTextAltered(this);
  focusText();
}

QString mdiDocForm::readWholeForRewrite(const QString &target, bool rich, QByteArray *bytes, bool insertOnly) {
  // The file is read whole, in the form and encoding it came in, or it is
  // not written at all: rewriting a file read in part would lose the rest
  // of it.
  QString reason;
  QFile file(target);
  // A pipe would hold the window until something wrote to it, and a device
  // never ends; neither is a text to add to.
  if (const QFileInfo info(target); info.exists() && !info.isFile()) reason = notAFileReason(info);
  else if (!file.open(QIODevice::ReadOnly)) reason = file.errorString();
  else *bytes = file.readAll();
  file.close();
  if (reason.isEmpty() && textFileKind(*bytes) == TextFileKind::Binary)
    reason = QStringLiteral("It holds binary data, not text.");
  if (reason.isEmpty() && rich && textFileKind(*bytes) != TextFileKind::Rtf && !bytes->isEmpty())
    reason = QStringLiteral("It is named as rich text but holds none.");
  TmpRtf->setText(QString());
  if (reason.isEmpty() && !bytes->isEmpty()) {
    QString loadError;
    const QMetaObject::Connection errors = connect(TmpRtf, &TextControl::Error, TmpRtf,
                                                   [&](int, const QString &d) { loadError = d; });
    if (!TmpRtf->load(target, rich ? textformat::Rtf : textformat::Plain) || !loadError.isEmpty())
      reason = loadError.isEmpty() ? QStringLiteral("It cannot be read.") : loadError;
    // Pictures or objects the reader had to leave out would be gone from
    // the file written back.
    else if (!insertOnly && TmpRtf->loadDroppedContent())
      reason = QStringLiteral("It holds pictures, objects or characters that cannot be kept, so it is left as it is.");
    disconnect(errors);
  }
  return reason;
}

bool mdiDocForm::writeWholeAfterRewrite(const QString &target, bool rich, const QByteArray &original, QString *error) {
  bool saved = false;
  if (rich) {
    const QMetaObject::Connection errors = connect(TmpRtf, &TextControl::Error, TmpRtf,
                                                   [&](int, const QString &d) { *error = d; });
    saved = TmpRtf->save(target, textformat::Rtf);
    disconnect(errors);
  } else {
    TextEncoding encoding = TmpRtf->plainTextEncoding();
    const QByteArray bytes = documentPlainBytes(*TmpRtf->document(), plainBytesLineEnd(original), encoding);
    saved = writeWholeFile(target, bytes, error);
  }
  return saved;
}

bool mdiDocForm::SaveToBucketFile(const QString &bucket) {
  const bool rich = bucket.toUpper().endsWith(QLatin1String(".RTF"));
  QByteArray bytes;
  const QString reason = readWholeForRewrite(bucket, rich, &bytes);
  if (!reason.isEmpty()) {
    TmpRtf->setText(QString());
    msgBox(QStringLiteral("Cannot read the bucket file whole, so the text was not saved to it and stays open:\r\n\r\n") +
               bucket + QStringLiteral("\r\n\r\n") + reason,
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  // The newest text stands first, followed by the separator line and the
  // texts collected before.
  if (rtfRichTextBox1->selLength() == 0) rtfRichTextBox1->selectAll();
  TmpRtf->setSelStart(0);
  TmpRtf->setSelText(QStringLiteral("\r\n") + bucketSeparator() + QStringLiteral("\r\n\r\n"));
  TmpRtf->setSelStart(0);
  TmpRtf->setRtfSelText(rtfRichTextBox1->rtfSelText());
  QString error;
  const bool saved = writeWholeAfterRewrite(bucket, rich, bytes, &error);
  TmpRtf->setText(QString());
  if (!saved) {
    ReportSaveDeleteFailure(bucket, false, error);
    msgBox(QStringLiteral("The text was not saved to the bucket file and stays open."), mb::OkOnly | mb::Exclamation);
  }
  return saved;
}

void mdiDocForm::mnuFormat_SortSelection_Clack() { SortSelectionNow(0); }

namespace {

// While a text is sorted in place only Escape reaches the program, and it
// stops the sort before the text is changed: typing into the text or
// clicking a command meanwhile would change what is being sorted.
class EscapeOnlyInput : public QObject {
 public:
  EscapeOnlyInput() { QCoreApplication::instance()->installEventFilter(this); }
  ~EscapeOnlyInput() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool stopped = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) stopped = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::Close:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void mdiDocForm::SortParagraphsAtOnce(bool descending) {
  QTextCursor cursor = rtfRichTextBox1->editor()->textCursor();
  QTextDocument &doc = *rtfRichTextBox1->document();
  const ParagraphRange range = paragraphSortRange(doc, cursor.selectionStart(), cursor.selectionEnd(), true);
  EscapeOnlyInput input;
  QElapsedTimer budget;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int end = 0;
  const ParagraphSortOutcome outcome = sortParagraphRange(
      doc, range, descending,
      [&] {
        if (!budget.isValid() || budget.elapsed() >= 40) {
          QCoreApplication::processEvents();
          budget.restart();
        }
        return !input.stopped;
      },
      &end);
  QApplication::restoreOverrideCursor();
  if (outcome == ParagraphSortOutcome::Stopped) {
    ShowUserAborted();
    return;
  }
  if (outcome != ParagraphSortOutcome::Sorted) return;
  cursor.setPosition(range.from);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  rtfRichTextBox1->editor()->setTextCursor(cursor);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::SortSelectionNow(int whichType) {
  int kind = sortkind::Paragraphs;
  if (whichType == 1) {
    // Ascending, and the setting keeps it.
    wb_.settings.set(line::SortOrder, 0);
  } else {
    kind = frmWhichSort::ask(wb_, &wb_.main());
  }
  const bool descending = wb_.settings.number(line::SortOrder) == 1;
  if (kind == sortkind::Paragraphs && whichType == 1) {
    // Sorted without asking: straight over the paragraphs the window would
    // collect.
    SortParagraphsAtOnce(descending);
  } else if (kind == sortkind::Paragraphs) {
    SortParagraphsInWindow();
  } else if (kind == sortkind::Lines) {
    return sortSelectedLines(descending);
  }
  focusText();
}

// --- Outline pane ---------------------------------------------------------------------

void mdiDocForm::BuildOutlineList() {
  lstOutlineText->clear();
  OutlineLocations.clear();
  TerminalNodes = 0;
  int previous = -1;
  OutlineLengths.clear();
  const QString text = rtfRichTextBox1->text();
  const QList<OutlineEntry> entries = outlineEntries(text, wb_.settings.text(line::TocMarker));
  // The text counts a character beyond the BMP once, the string twice; an
  // entry selects its heading as the text holds it, tabs one each.
  const StringPositions positions(text);
  for (const OutlineEntry &e : entries) {
    if (previous >= e.level) ++TerminalNodes;
    previous = e.level;
    lstOutlineText->addItem(e.display);
    OutlineLocations.append(positions.position(e.location));
    OutlineLengths.append(StringPositions::length(QStringView(text).mid(e.location, e.length)));
  }
  if (!entries.isEmpty()) ++TerminalNodes;
}

void mdiDocForm::ApplyOutlineFont() {
  QFont font = lstOutlineText->font();
  if (!wb_.settings.text(line::OutlineFontName).isEmpty()) font.setFamily(wb_.settings.text(line::OutlineFontName));
  if (wb_.settings.number(line::OutlineFontSize) > 0) font.setPointSize(int(wb_.settings.number(line::OutlineFontSize)));
  const int style = int(wb_.settings.number(line::OutlineFontStyle));
  font.setBold(style & 1);
  font.setItalic(style & 2);
  lstOutlineText->setFont(font);
}

void mdiDocForm::ChooseOutlineFont() {
  const int style = int(wb_.settings.number(line::OutlineFontStyle));
  std::array<int, 7> flags{style & 1 ? 1 : 0, style & 2 ? 1 : 0, 0, 0, 0, 0, 0};
  const QFont current = lstOutlineText->font();
  const QuickFontChoice choice =
      AskQuickFont(wb_, current.family(), QString::number(current.pointSize()), flags, &wb_.main());
  if (choice.accepted) {
    if (choice.size > 0) wb_.settings.set(line::OutlineFontSize, choice.size);
    if (!choice.fontName.isEmpty()) wb_.settings.set(line::OutlineFontName, choice.fontName);
    wb_.settings.set(line::OutlineFontStyle, (flags[0] ? 1 : 0) + (flags[1] ? 2 : 0));
    ApplyOutlineFont();
  }
  // The list's bold and italic are not the next caller's.
  ClearFontStyleFlags();
  focusText();
}

void mdiDocForm::MakeOutline() {
  // The pane and the text beside it take the whole area.
  wb_.main().showDocument(this);
  const QString marker = wb_.settings.text(line::TocMarker);
  if (marker.isEmpty() || !rtfRichTextBox1->text().contains(marker.front())) {
    msgBox(QStringLiteral("No ToC markers in text !\t\r\n"), mb::OkOnly | mb::Information);
    return focusText();
  }
  // The width is kept within the arrows' steps, so that a narrower one
  // read from the settings (start-up allows 2400) can be stepped from.
  const int width = std::clamp(int(wb_.settings.number(line::OutlineWidthTwo)), 3000, 8000);
  wb_.settings.set(line::OutlineWidthTwo, width);
  frameOutline->setFixedWidth(twipsToPixels(width));
  ApplyOutlineFont();
  BuildOutlineList();
  lblOutlineCaption->setText(QStringLiteral("[ Terminal nodes:  ") + QString::number(TerminalNodes) + QStringLiteral("  ]"));
  txtSearchOutline->setText(wb_.settings.text(line::OutlineSearchText));
  if (wb_.settings.number(line::OutlineColour) != 0) {
    const QString sheet =
        QStringLiteral("background-color: %1;").arg(colourFromValue(long(wb_.settings.number(line::OutlineColour))).name());
    lstOutlineText->setStyleSheet(sheet);
    txtSearchOutline->setStyleSheet(sheet);
  }
  frameOutline->show();
  OutlineShown = 1;
  // The focus stays in the list, yet the heading an entry selects must be
  // seen in the text.
  rtfRichTextBox1->setSelectionShownWhileInactive(true);
  Form_Resize();
  if (lstOutlineText->count() > 0) {
    lstOutlineText->setCurrentRow(0);
    lstOutlineText_Click(0);
  }
}

void mdiDocForm::mnuView_ReMakeOutline_Clack() {
  if (OutlineShown != 1) return;
  BuildOutlineList();
  lblOutlineCaption->setText(QStringLiteral("[ Terminal nodes:  ") + QString::number(TerminalNodes) + QStringLiteral("  ]"));
}

void mdiDocForm::SearchOutline() {
  const QString what = txtSearchOutline->text();
  if (what.isEmpty()) return;
  const auto findFrom = [this, &what](int from) {
    for (int i = from; i < lstOutlineText->count(); ++i) {
      if (lstOutlineText->item(i)->text().contains(what, Qt::CaseInsensitive)) return i;
    }
    return -1;
  };
  int found = findFrom(lstOutlineText->currentRow() + 1);
  if (found < 0 &&
      msgBox(QStringLiteral("No (further) find for this string: \r\n\r\n\"") + what +
                 QStringLiteral("\"\r\n\r\nSearch again from top of list ?"),
             mb::YesNo | mb::Question) == mb::Yes) {
    // Back at the top, whether or not the list holds the string at all.
    if (lstOutlineText->count() > 0) {
      lstOutlineText->setCurrentRow(0);
      lstOutlineText_Click(0);
    }
    found = findFrom(0);
  }
  if (found >= 0) {
    lstOutlineText->setCurrentRow(found);
    lstOutlineText_Click(found);
  }
  wb_.settings.set(line::OutlineSearchText, what);
  focusText();
}

void mdiDocForm::CopyOutlineToClipboard() {
  QString all;
  for (int i = 0; i < lstOutlineText->count(); ++i) all += lstOutlineText->item(i)->text() + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(all);
  ShowPasteHint();
}

void mdiDocForm::ChooseOutlineColour() {
  long colour = long(wb_.settings.number(line::OutlineColour));
  if (ChooseColourSetting(this, true, colour) && colour != 0) {
    wb_.settings.set(line::OutlineColour, qint64(colour));
    const QString sheet = QStringLiteral("background-color: %1;").arg(colourFromValue(colour).name());
    lstOutlineText->setStyleSheet(sheet);
    txtSearchOutline->setStyleSheet(sheet);
  }
  focusText();
}

void mdiDocForm::StepOutlineWidth(int wider) {
  const int width = int(wb_.settings.number(line::OutlineWidthTwo));
  // Off the steps of 500 twips, or at either end, the width stays.
  if (width < 3000 || width > 8000 || width % 500 != 0) return;
  const int next = wider == 1 ? std::min(8000, width + 500) : std::max(3000, width - 500);
  wb_.settings.set(line::OutlineWidthTwo, next);
  frameOutline->setFixedWidth(twipsToPixels(next));
  Form_Resize();
}

void mdiDocForm::HideOutline() {
  wb_.settings.set(line::OutlineSearchText, txtSearchOutline->text());
  frameOutline->hide();
  OutlineShown = 0;
  rtfRichTextBox1->setSelectionShownWhileInactive(false);
  Form_Resize();
  focusText();
}

void mdiDocForm::mnuView_HideOutline_Clack() { HideOutline(); }

void mdiDocForm::mnuView_ToggleOutline_Clack() {
  if (OutlineShown == 1) HideOutline();
  else MakeOutline();
}

void mdiDocForm::lstOutlineText_Click(int row) {
  if (row < 0 || row >= OutlineLocations.size()) return;
  rtfRichTextBox1->setSelStart(OutlineLocations[row]);
  rtfRichTextBox1->setSelLength(OutlineLengths.value(row));
  showCaret(rtfRichTextBox1);
}

// --- Locate ---------------------------------------------------------------------------

void mdiDocForm::MenuEdit_Locate_Clack() { frmLocate::showFor(wb_, &wb_.main()); }

void mdiDocForm::MenuEdit_Find_Clack() { StartFindOrReplace(wb_, 1); }

void mdiDocForm::MenuEdit_Replace_Clack() {
  TextControl *box = rtfRichTextBox1;
  // A selection collapses to its end; the run starts at the caret.
  if (box->selLength() > 0) box->setSelStart(box->selStart() + box->selLength());
  const int outset = box->selStart();
  StartFindOrReplace(wb_, 2);
  if (msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question, QString(), &wb_.main()) == mb::Yes)
    box->setSelStart(std::min(outset, box->textLength()));
  focusText();
}

void mdiDocForm::LocateNext(bool forwards) {
  // The direction is the one the find window searches in as well.
  if (frmFindForm *shown = frmFindForm::findWindow()) shown->SetBackwards(!forwards);
  else findWindowState().backwards = !forwards;
  TextControl *box = rtfRichTextBox1;
  const QString what = wb_.settings.text(line::LocateString);
  const Qt::CaseSensitivity cs = wb_.settings.number(line::SearchCompare) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
  const QString text = box->text();
  // The text's indices count a character outside the Basic Multilingual
  // Plane twice, the control's positions once.
  const StringPositions positions(text);
  const qsizetype selStart = positions.index(box->selStart());
  const qsizetype selEnd = positions.index(box->selStart() + box->selLength());
  qsizetype at = -1;
  if (!what.isEmpty()) {
    // Forwards from the character after the selection: a selection that
    // holds instances is passed over whole.
    if (forwards) at = text.indexOf(what, selEnd > selStart ? selEnd : selStart + 1, cs);
    else if (selStart - what.size() >= 0) at = text.lastIndexOf(what, selStart - what.size(), cs);
  }
  if (at < 0) {
    ShowNoFurtherMatch(wb_, 1);
  } else {
    const int position = positions.position(at);
    box->setSelStart(position);
    box->setSelLength(positions.position(at + what.size()) - position);
    showCaret(box);
  }
  focusText();
}

void mdiDocForm::MenuEdit_NextLocate_Clack() { LocateNext(true); }

// --- Windows and zoom -------------------------------------------------------------

void mdiDocForm::arrangeWindows(int arrangement) {
  QMdiArea *area = wb_.main().mdiArea;
  if (arrangement == 0) cascadeSubWindows(area);
  else tileSubWindows(area, arrangement == 1 ? Qt::Vertical : Qt::Horizontal);
  wb_.settings.set(line::WindowArrangement, arrangement);
}

void mdiDocForm::MenuWindow_Cascade_Clack() { arrangeWindows(0); }
void mdiDocForm::MenuWindow_TileHorizontal_Clack() { arrangeWindows(1); }
void mdiDocForm::MenuWindow_TileVertical_Clack() { arrangeWindows(2); }
void mdiDocForm::MenuWindow_NextWindow_Clack() { wb_.main().mdiArea->activateNextSubWindow(); }
void mdiDocForm::MenuWindow_PrevWindow_Clack() { wb_.main().mdiArea->activatePreviousSubWindow(); }

void mdiDocForm::zoomBy(int step) {
  // A point at a time, from the size at the caret, between 6 and 72 points.
  TextControl *box = rtfRichTextBox1;
  const int start = box->selStart(), length = box->selLength();
  box->setSelLength(0);
  const int size = int(box->fontSize() + 0.5);
  box->setSelStart(start);
  box->setSelLength(length);
  if (size <= 0 || (step > 0 && size >= 72) || (step < 0 && size <= 6)) return focusText();
  QTextDocument *doc = box->document();
  QFont font = doc->defaultFont();
  font.setPointSize(std::clamp(font.pointSize() + step, 6, 72));
  doc->setDefaultFont(font);
  // A plain text only shows in the size; the sizes of a rich text are
  // saved with it, so each of them moves by the step and the text is
  // altered, its larger and smaller parts staying larger and smaller.
  if (TextFormat == textformat::Rtf) {
    struct Run {
      int from, to;
      double size;
    };
    QList<Run> runs;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const double was = f.charFormat().fontPointSize();
        const double next = std::clamp(was + step, 6.0, 72.0);
        if (was > 0 && next != was) runs.append({f.position(), f.position() + f.length(), next});
      }
    }
    if (!runs.isEmpty()) {
      QTextCursor c(doc);
      c.beginEditBlock();
      for (const Run &r : runs) {
        c.setPosition(r.from);
        c.setPosition(r.to, QTextCursor::KeepAnchor);
        QTextCharFormat sized;
        sized.setFontPointSize(r.size);
        c.mergeCharFormat(sized);
      }
      c.endEditBlock();
      wb_.MarkTextAltered(this);
    }
  }
  focusText();
}

void mdiDocForm::mnuZoomIn_Clack() { zoomBy(1); }
void mdiDocForm::mnuZoomOut_Clack() { zoomBy(-1); }

}  // namespace vh::workbench
