#include "word_processor/core/file_load.h"
#include "word_processor/core/running_header_view.h"
#include "word_processor/core/pages.h"
#include "word_processor/core/headings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include "common/core/file_helpers.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/templates_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/core/launcher.h"
#include "common/core/dispatcher.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
QString unquoted(const QString &path) {
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    return path.mid(1, path.size() - 2);
  return path;
}

bool endsWithAny(const QString &upper, std::initializer_list<const char *> endings) {
  for (const char *e : endings)
    if (upper.endsWith(QLatin1String(e))) return true;
  return false;
}

// Whether bytes read as Windows-1252 hold characters in UTF-8's form (a
// lead byte and its continuation bytes): UTF-8 text cut off inside its last
// character, or with a stray byte of another encoding in it.
bool holdsUtf8Sequences(const QByteArray &bytes) {
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const uchar lead = uchar(bytes[i]);
    const int more = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (more == 0 || i + more >= n) continue;
    bool whole = true;
    for (int k = 1; k <= more && whole; ++k) whole = (uchar(bytes[i + k]) & 0xC0) == 0x80;
    if (whole) return true;
  }
  return false;
}

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

int settingTwips(int settingsLine) {
  // The shared conversion reads the unit from the host; the program keeps
  // it in its own value, which the page dialog may have changed.
  Host::current().setValue(QStringLiteral("PageUnits"), G().MeasureUnit);
  const QString text = G().settings.text(settingsLine).trimmed();
  return text.isEmpty() ? 0 : DlgString2Twips(text);
}

QString loadManyQuestion(int count) {
  return QStringLiteral("Load  >   ") + QString::number(count) + QStringLiteral("   <  text files?");
}

QString notTextQuestion(const QString &path) {
  return QStringLiteral("Apparently not a text file:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nLoad anyway?");
}

QString loadFailedText(const QString &path, const QString &reason) {
  return QStringLiteral("This file could not be loaded:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nReason: ") + reason;
}

bool ConfirmTextFileType(const QString &path) {
  const QString u = unquoted(path).toUpper();
  if (endsWithAny(u, {".TXT", ".LST", ".ASC", ".HTM", ".HTML", ".XHTML", ".RTF", ".DOC", ".DOCX"})) return true;
  return msgBox(notTextQuestion(unquoted(path)), mb::YesNo | mb::Question) == mb::Yes;
}

void SetLoadSaveAttributes(TextControl *control, int format) {
  if (!control) return;
  if (format == textformat::Html || format == textformat::Docx) {
    control->setSaveSwitch(37, true);
    control->setImageSaveMode(1);
  }
  control->setSaveSwitch(38, true);
  control->setSaveSwitch(1, true);
  if (format == textformat::Doc || format == textformat::Docx) {
    control->setSaveSwitch(15, true);
    control->setSaveSwitch(17, QStringLiteral("COMMENT"));
  }
}

QString notWhatItsNameSaysText(const QString &path) {
  return QStringLiteral("This file is not what its name says:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nIt holds binary data, not text, so it is not opened.");
}

DocumentWindowBase *LoadFileIntoNewWindow(const QString &path, int &format) {
  Global &g = G();
  if (!g.frame) return nullptr;
  format = TextFormatFromExtension(path);
  if (formatReadsOwnBytes(format) && fileTextKind(path) == TextFileKind::Binary) {
    // Shown as text it would be garbage, and saved it would be destroyed.
    msgBox(notWhatItsNameSaysText(path), mb::OkOnly | mb::Critical);
    return nullptr;
  }
  WaitCursor wait;
  const int slot = NewDocumentSlot();
  SetPaperSizeFromName();
  DocumentWindowBase *w = g.frame->createDocumentWindow(slot);
  if (!w) {
    g.DocumentSlots[slot - 1].Free = -1;
    return nullptr;
  }
  g.DocumentWindows[slot - 1] = w;
  w->Tag = slot;
  DocumentSlot &s = g.DocumentSlots[slot - 1];
  s.CurrentDir = QDir::currentPath();
  TextControl *tx = w->TXTextControl1;
  const ScribeSettings &set = g.settings;
  if (format == textformat::Plain && !set.text(line::DefaultFontName).isEmpty() && set.number(line::DefaultFontSize) > 6) {
    tx->setFontName(set.text(line::DefaultFontName));
    tx->setFontSize(double(set.number(line::DefaultFontSize)));
  }
  SetLoadSaveAttributes(tx, format);
  // The failure is said once, here, with the file's name; the control must
  // not show a box of its own.
  QString error, warning;
  auto c = QObject::connect(tx, &TextControl::Error, w, [&](int number, const QString &description) {
    (number == textioerror::BadContent ? warning : error) = description;
  });
  const bool ok = tx->load(path, format);
  QObject::disconnect(c);
  if (!ok) {
    // A window left empty under the file's name would, when saved, empty
    // the file: no window is opened.
    s.Free = -1;
    s.Flag2 = -1;
    w->unloadQuietly();
    g.DocumentWindows[slot - 1] = nullptr;
    msgBox(loadFailedText(path, error.isEmpty() ? QStringLiteral("(unknown)") : error), mb::OkOnly | mb::Critical);
    return nullptr;
  }
  if (format == textformat::Rtf || format == textformat::Doc || format == textformat::Docx) {
    const int hf = tx->headerFooter();
    g.HeaderFooterFlags[0] |= hf >= 1;
    g.HeaderFooterFlags[1] |= hf >= 2;
    g.HeaderFooterFlags[2] |= hf >= 4;
    g.HeaderFooterFlags[3] |= hf >= 8;
    if (hf == 4 || hf == 8 || hf == 12) g.HeaderFooterFlags[0] = g.HeaderFooterFlags[1] = 0;
    if (hf) keepRunningHeadersOutOfText(*tx);
  }
  const int pageDefaults[6] = {settingTwips(line::DefaultPaperWidth), settingTwips(line::DefaultPaperHeight),
                               settingTwips(line::DefaultMarginLeft),  settingTwips(line::DefaultMarginTop),
                               settingTwips(line::DefaultMarginRight), settingTwips(line::DefaultMarginBottom)};
  const int fromFile[6] = {tx->loadSaveAttribute(0), tx->loadSaveAttribute(1), tx->loadSaveAttribute(2),
                           tx->loadSaveAttribute(3), tx->loadSaveAttribute(4), tx->loadSaveAttribute(5)};
  auto pick = [&](int i) { return fromFile[i] > 0 ? fromFile[i] : std::max(pageDefaults[i], 0); };
  if (pick(0) > 0) tx->setPageWidth(pick(0));
  if (pick(1) > 0) tx->setPageHeight(pick(1));
  if (pick(2) > 0) tx->setPageMarginL(pick(2));
  if (pick(3) > 0) tx->setPageMarginT(pick(3));
  if (pick(4) > 0) tx->setPageMarginR(pick(4));
  if (pick(5) > 0) tx->setPageMarginB(pick(5));
  if (const int gap = settingTwips(line::HeaderDistance); gap > 0) tx->setHeaderFooterPosition(1, gap);
  s.Title = tx->documentInfo(6);
  s.Subject = tx->documentInfo(45);
  s.Author = tx->documentInfo(41);
  s.Keywords = tx->documentInfo(43).replace(QLatin1Char('\t'), QLatin1Char(','));
  s.Modified = QDateTime::fromString(tx->documentInfo(44), Qt::ISODate);
  s.Created = QDateTime::fromString(tx->documentInfo(42), Qt::ISODate);
  if (!s.Created.isValid()) s.Created = QDateTime::currentDateTime();
  w->setCaption(path);
  w->showDocument();
  if (g.PendingCaret >= 1 && g.PendingCaret < tx->textLength()) tx->setSelStart(int(g.PendingCaret));
  ShowCurrentFileName(path);
  s.PageCount = -1;
  s.Altered = 0;
  // The control has raised the load's own change events already, so the
  // next one is the user's.
  s.Flag2 = 0;
  tx->setDataChanged(false);
  s.ReadInPartFrom = warning.isEmpty() ? QString() : path;
  s.ReadInPartLoss.clear();
  if (warning.isEmpty()) {
    // Neither a workbook, which comes in as the text of its cells, nor a
    // plain text whose bytes do not survive a decode and encode (stray
    // bytes, a broken UTF-16 pair) can be written back as it was read.
    const auto bytesOnDisk = [&path] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto headOnDisk = [&path] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    };
    if (format == textformat::Xlsx) {
      s.ReadInPartFrom = path;
      s.ReadInPartLoss = QStringLiteral(
          "This file is a workbook: only the text of its cells was read when it was loaded.\r\n"
          "Saving the text under its name writes that text over the whole workbook,\r\n"
          "and its formulas, its other sheets and its layout are lost.");
    } else if (format == textformat::Doc || format == textformat::Docx) {
      // The document came in through a conversion, and goes out through
      // another: what neither carries (styles, fields, revisions, layout)
      // would be gone from the user's file.
      s.ReadInPartFrom = path;
      s.ReadInPartLoss = QStringLiteral(
          "This file was converted into the text when it was loaded.\r\n"
          "Saving the text under its name converts it back, and whatever the conversion does not carry\r\n"
          "(styles, fields, tracked changes, the layout) is lost from the file.");
    } else if (format == textformat::Rtf && tx->loadDroppedContent()) {
      // Pictures it cannot show and embedded objects are not in the text:
      // written back, the file would be without them.
      s.ReadInPartFrom = path;
      s.ReadInPartLoss = QStringLiteral(
          "This file holds pictures, embedded objects or characters that the text does not keep.\r\n"
          "Saving the text under its name writes the file without them.");
    } else if (const QByteArray head = format == textformat::Rtf ? headOnDisk() : QByteArray();
               !head.trimmed().isEmpty() && !rtf::looksLikeRtf(head)) {
      s.ReadInPartFrom = path;
      s.ReadInPartLoss = QStringLiteral(
          "This file is named as rich text but holds plain text.\r\n"
          "Saving the text under its name writes it as rich text, with the codes of that form.");
    } else if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css) {
      const QByteArray bytes = bytesOnDisk();
      const DecodedText decoded = decodePlainText(bytes);
      if (!plainTextReadsBackExactly(bytes, decoded)) {
        s.ReadInPartFrom = path;
        s.ReadInPartLoss = QStringLiteral(
            "Some bytes of this file fit no character of its encoding and were read as other characters.\r\n"
            "Saving the text under its name writes those characters in their place.");
      } else if (decoded.encoding == TextEncoding::Ansi && holdsUtf8Sequences(bytes)) {
        // Read byte by byte, its UTF-8 characters show as two or three
        // others each; a save that has to write UTF-8 (for a character typed
        // that Windows-1252 lacks) would write those others.
        s.ReadInPartFrom = path;
        s.ReadInPartLoss = QStringLiteral(
            "This file holds UTF-8 characters, but also bytes that are no UTF-8 (it may be cut off inside a\r\n"
            "character), so it was read as Windows-1252 and each of those characters shows as two or more others.\r\n"
            "Saving the text under its name may write them as they are shown.");
      } else if (mixesLineEnds(decoded.text)) {
        s.ReadInPartFrom = path;
        s.ReadInPartLoss = QStringLiteral(
            "The lines of this file end in more than one way (CR LF, a line feed or a carriage return alone).\r\n"
            "Saving the text under its name ends them all with CR LF.");
      }
    } else if (format == textformat::Html) {
      // A page this program wrote comes back as it was written; another's
      // scripts, style sheets, comments and forms would be gone.
      if (PageHoldsWhatTheTextDrops(bytesOnDisk()) && !writesBackAsRead(*tx, path, format)) {
        s.ReadInPartFrom = path;
        s.ReadInPartLoss = QStringLiteral(
            "This web page holds scripts, style sheets, comments or forms, which its text does not keep.\r\n"
            "Saving the text under its name writes the page without them.");
      }
    }
  }
  if (!warning.isEmpty()) msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + warning, mb::OkOnly | mb::Exclamation);
  return w;
}

void LoadTextFiles(const QString &path) {
  QString p = path;
  LoadTextFiles(p);
}

void LoadTextFiles(QString &path) {
  Global &g = G();
  Host &h = Host::current();
  QStringList chosen;
  if (!path.isEmpty()) {
    chosen = {path};
  } else {
    h.FileDialogMode = 0;
    h.FileDialogSaveMode = 0;
    h.FileDialogPattern = QStringLiteral("*.*");
    h.MarkedFileCount = 0;
    h.TargetFolder = g.settings.text(line::DefaultFolder);
    RunChosenFileDialog();
    if (h.DialogResult != 1 || h.ChosenFiles.isEmpty() || h.ChosenFiles.first().isEmpty()) return;
    chosen = h.ChosenFiles;
    if (chosen.size() > 1 && msgBox(loadManyQuestion(int(chosen.size())), mb::YesNo | mb::Question) != mb::Yes) return;
  }
  CloseUntouchedUntitled();
  int opened = 0;
  for (const QString &choice : chosen) {
    path = choice;
    if (const int holder = SlotHoldingFile(choice)) {
      msgBox(alreadyLoadedText(choice, true), mb::OkOnly | mb::Critical);
      g.AlreadyLoaded = 1;
      ChooseLoadedText();
      Q_UNUSED(holder);
      break;
    }
    if (!ConfirmTextFileType(choice)) break;
    const QString file = unquoted(choice);
    const QString u = file.toUpper();
    int format = 0;
    if (endsWithAny(u, {".DOC", ".DOCX"}) && g.settings.number(line::AskWordForDoc) == 1) {
      const int a = msgBox(QDir::toNativeSeparators(file) +
                               QStringLiteral("\r\n\r\nThe selected file has the extension DOC or DOCX. Load this with Microsoft Word ?\r\n\r\n\"No\" = Continue loading normally."),
                           mb::YesNoCancel | mb::Question | mb::DefaultButton2);
      if (a == mb::Yes) {
        StartOfficeProgram(QStringLiteral("WINWORD.EXE"), file);
        break;
      }
      if (a != mb::No) break;
    }
    if (!LoadFileIntoNewWindow(file, format)) continue;
    ++opened;
    // Rich, workbook, web and Word files are noted when their window
    // closes; any other file (".xml" and ".css" too) as it opens.
    if (!endsWithAny(u, {".RTF", ".XLSX", ".HTM", ".HTML", ".XHTML", ".ASP", ".CGI", ".DOC", ".DOCX"}))
      g.recent.add(file, 0);
  }
  if (opened >= 2) ChooseLoadedText();
  if (g.frame) {
    g.frame->LayoutActiveText();
    g.frame->ListLoadedDocuments();
  }
  FocusActiveText();
}

QString untitledCaption(int slot) {
  return EnsureTrailingBackslash(GeneralBackupFolder()) + kUntitledBase + QLatin1Char('_') + QString::number(slot) +
         QStringLiteral(".rtf");
}

DocumentWindowBase *NewUntitledDocument() {
  Global &g = G();
  if (!g.frame) return nullptr;
  CloseUntouchedUntitled();
  const int slot = NewDocumentSlot();
  SetPaperSizeFromName();
  DocumentWindowBase *w = g.frame->createDocumentWindow(slot);
  g.DocumentWindows[slot - 1] = w;
  w->Tag = slot;
  DocumentSlot &s = g.DocumentSlots[slot - 1];
  s.PageCount = -1;
  s.CurrentDir = QDir::currentPath();
  s.Created = QDateTime::currentDateTime();
  w->setCaption(g.NewDocumentName.isEmpty() ? untitledCaption(slot) : g.NewDocumentName);
  TextControl *tx = w->TXTextControl1;
  const ScribeSettings &set = g.settings;
  auto apply = [](int settingsLine, auto setter) {
    if (const int twips = settingTwips(settingsLine); twips > 0) setter(twips);
  };
  apply(line::DefaultMarginLeft, [tx](int t) { tx->setPageMarginL(t); });
  apply(line::DefaultMarginTop, [tx](int t) { tx->setPageMarginT(t); });
  apply(line::DefaultMarginRight, [tx](int t) { tx->setPageMarginR(t); });
  apply(line::DefaultMarginBottom, [tx](int t) { tx->setPageMarginB(t); });
  apply(line::DefaultPaperWidth, [tx](int t) { tx->setPageWidth(t); });
  apply(line::DefaultPaperHeight, [tx](int t) { tx->setPageHeight(t); });
  apply(line::HeaderDistance, [tx](int t) { tx->setHeaderFooterPosition(1, t); });
  if (set.number(line::PaperWidth) > 0 && set.real(line::DefaultPaperWidth) <= 0) tx->setPageWidth(int(set.number(line::PaperWidth)));
  if (set.number(line::PaperHeight) > 0 && set.real(line::DefaultPaperHeight) <= 0) tx->setPageHeight(int(set.number(line::PaperHeight)));
  QApplication::processEvents();
  w->showDocument();
  // "Load style sheet on startup": every new text starts in its fonts.
  if (set.number(line::StyleSheetAtStart) == 1 && QFileInfo(set.text(line::StyleSheetFile)).isFile())
    ReadStyleSheetFile(true);
  s.Altered = 0;
  tx->setDataChanged(false);
  return w;
}

void OpenTemplate() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTemplatePath"), QString());
  h.setValue(QStringLiteral("TemplateInsertFlag"), 0);
  frmTemplates::showModal(ActiveModalOr(h.mainWindow()));
  const QString path = h.value(QStringLiteral("ChosenTemplatePath")).toString();
  if (path.isEmpty()) {
    FocusActiveText();
    return;
  }
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path, CannotLocateForm::Brief);
    return;
  }
  DocumentWindowBase *w = ActiveDocument();
  if (h.value(QStringLiteral("TemplateInsertFlag")).toInt() == 1 && w && w->TXTextControl1) {
    QTextDocument loaded;
    const IoResult r = loadTextDocument(path, TextFormatFromExtension(path, 0), &loaded);
    if (!r.ok) {
      msgBox(r.error, mb::OkOnly | mb::Exclamation);
      return;
    }
    w->TXTextControl1->setRtfSelText(rtf::write(loaded));
    MarkTextAltered(w);
  } else {
    const bool openBefore = SlotHoldingFile(path) != 0;
    LoadTextFiles(path);
    // A text begun from a template is new work: leaving it asks first.
    if (const int slot = openBefore ? 0 : SlotHoldingFile(path)) MarkTextAltered(DocumentInSlot(slot));
  }
  FocusActiveText();
}

void OpenInSameFolder(DocumentWindowBase *window) {
  if (!window) return;
  ScribeSettings &s = G().settings;
  const QString caption = window->caption();
  const QString previous = s.text(line::DefaultFolder);
  const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0) {
    const QString folder = slash == 0 ? QStringLiteral("/") : caption.left(slash);
    if (QFileInfo(folder).isDir()) s.set(line::DefaultFolder, folder);
  }
  LoadTextFiles(QString());
  s.set(line::DefaultFolder, previous);
  FocusActiveText();
}

void OpenFromFavouriteLocations() {
  Host &h = Host::current();
  h.TargetFolder.clear();
  // "&Add current folder" there offers the folder of the active text.
  h.setValue(QStringLiteral("FavouritesPathBox"), ActiveDocument() ? FolderOfActiveText() : QString());
  if (!h.showSharedWindow(QStringLiteral("FavouriteFolders"))) {
    ShowOptionUnavailable();
    FocusActiveText();
    return;
  }
  const QString folder = h.TargetFolder;
  h.TargetFolder.clear();
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + QDir::toNativeSeparators(folder),
           mb::OkOnly | mb::Critical);
  } else if (!folder.isEmpty()) {
    // The open dialog starts in the chosen folder, this once.
    ScribeSettings &s = G().settings;
    const QString previous = s.text(line::DefaultFolder);
    s.set(line::DefaultFolder, folder);
    LoadTextFiles(QString());
    s.set(line::DefaultFolder, previous);
  }
  FocusActiveText();
}

}  // namespace vh::scribe
