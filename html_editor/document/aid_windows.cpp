#include "html_editor/document/aid_windows.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_calls_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/core/file_helpers.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/macros_window.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {

namespace {

// The settings lines of these windows.
constexpr int kMacroTop = 118, kMacroLeft = 119, kMacroHeight = 120, kMacroWidth = 121;
constexpr int kDictTop = 130, kDictLeft = 131, kDictHeight = 132, kDictWidth = 133;

// A code database larger than this is no code database.
constexpr qint64 kLargestCodeDatabase = 64LL * 1024 * 1024;

const QChar kListMarker(0x00A7);

// The editor a text goes into: the text pad in its view, else the source.
TextControl *targetEditor(Pagewright &g) {
  mdiDocForm *d = tools::activeDoc(g);
  if (!d) return nullptr;
  return g.ViewMode != view::Source ? d->TxtPad : d->rtfText;
}

}  // namespace

// --- The code database's entries ---

CodeDatabaseIndex indexCodeDatabase(const QString &text) {
  CodeDatabaseIndex index;
  qsizetype at = text.indexOf(kListMarker);
  while (at >= 0) {
    ++index.markers;
    const qsizetype next = text.indexOf(kListMarker, at + 1);
    const qsizetype end = next < 0 ? text.size() : next;
    qsizetype titleEnd = at + 1;
    while (titleEnd < end && text.at(titleEnd) != QLatin1Char('\r') && text.at(titleEnd) != QLatin1Char('\n') &&
           text.at(titleEnd) != QChar::ParagraphSeparator && text.at(titleEnd) != QChar::LineSeparator)
      ++titleEnd;
    const QString title = text.mid(at + 1, titleEnd - at - 1);
    if (title.size() <= kLongestCodeTitle) index.listed.push_back({title, int(at), int(end)});
    at = next;
  }
  return index;
}

bool readCodeDatabase(const QString &path, QTextDocument *into, QString *reason) {
  QFile f(path);
  if (f.size() > kLargestCodeDatabase) {
    *reason = QStringLiteral("The file is larger than 64 MB.");
    return false;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    *reason = f.errorString();
    return false;
  }
  return readCodeDatabaseBytes(f.readAll(), into, reason);
}

bool readCodeDatabaseBytes(const QByteArray &bytes, QTextDocument *into, QString *reason) {
  if (rtf::looksLikeRtf(bytes)) {
    const rtf::ReadResult r = rtf::read(bytes, into);
    if (!r.ok) {
      *reason = r.error;
      return false;
    }
    return true;
  }
  const auto decoded = decodePlainText(bytes);
  if (bytes.contains('\0') && decoded.encoding == TextEncoding::Ansi) {
    *reason = QStringLiteral("The file is neither rich text nor plain text.");
    return false;
  }
  into->setPlainText(decoded.text);
  return true;
}

// --- frmDictionary ---

frmDictionary::frmDictionary(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmDictionary"));
  rtfDictionary = new QTextDocument(this);
  lstDictionary = objectNamed(new QListWidget(this), "lstDictionary");
  rtfLexWindow = objectNamed(new QTextEdit(this), "rtfLexWindow");
  cmdRetrieve = tools::button(this, "cmdRetrieve", QStringLiteral("&Retrieve into text"));
  cmdInfo = tools::button(this, "cmdInfo", QStringLiteral("&Information"));
  cmdCancel = tools::button(this, "cmdCancel", QStringLiteral("&Cancel"));
  auto *panes = new QHBoxLayout;
  panes->addWidget(lstDictionary, 1);
  panes->addWidget(rtfLexWindow, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdRetrieve);
  buttons->addWidget(cmdInfo);
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(buttons);
  connect(lstDictionary, &QListWidget::itemClicked, this, [this] { ShowEntry(lstDictionary->currentRow()); });
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmDictionary::cmdRetrieve_Click);
  connect(cmdInfo, &QPushButton::clicked, this, &frmDictionary::cmdInfo_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lstDictionary->installEventFilter(this);
  setMinimumSize(twipsToPixels(7560), twipsToPixels(4416));
  ApplyUserFontToControls(this, 0);
  tools::placeFromSettings(g, this, kDictTop, kDictLeft, kDictHeight, kDictWidth);
  path_ = g.settings.text(line::CodeDatabase);
  setWindowTitle(QStringLiteral("Code database") + QDir::toNativeSeparators(path_));
  LoadCodeDatabase();
}

frmDictionary::~frmDictionary() = default;

bool frmDictionary::LoadCodeDatabase() {
  if (path_.isEmpty() || !QFileInfo(path_).isFile()) {
    ShowCannotLocate(path_);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString reason;
  const bool read = readCodeDatabase(path_, rtfDictionary, &reason);
  QApplication::restoreOverrideCursor();
  if (!read) {
    rtfDictionary->clear();
    msgBox(QStringLiteral("This file cannot be read as a code database:\r\n\r\n") + QDir::toNativeSeparators(path_) +
               (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  ListEntries();
  return true;
}

void frmDictionary::ListEntries() {
  lstDictionary->clear();
  setWindowTitle(QStringLiteral("Viewing: ") + QDir::toNativeSeparators(path_));
  index = indexCodeDatabase(rtfDictionary->toPlainText());
  for (const CodeEntry &e : index.listed) lstDictionary->addItem(e.title);
  if (!index.listed.isEmpty()) {
    lstDictionary->setCurrentRow(0);
    ShowEntry(0);
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("File does not contain any list markers and\r\nhence cannot be used by the current program"),
         mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmDictionary::ShowEntry(int row) {
  if (row < 0 || row >= index.listed.size()) return;
  // Each title at its own marker: two titles that differ only in letter
  // case are two entries.
  const CodeEntry &e = index.listed[row];
  QTextCursor from(rtfDictionary);
  from.setPosition(e.marker + 1);
  from.setPosition(e.end, QTextCursor::KeepAnchor);
  const QTextDocumentFragment entry = from.selection();
  const QString opening = QStringLiteral("\n\n<COMMENT>");
  rtfLexWindow->setPlainText(opening);
  QTextCursor at(rtfLexWindow->document());
  at.movePosition(QTextCursor::End);
  at.insertFragment(entry);
  at.setPosition(int(opening.size()));
  at.movePosition(QTextCursor::EndOfBlock);
  at.insertText(QStringLiteral("</COMMENT>"));
}

void frmDictionary::cmdRetrieve_Click() {
  QString text = rtfLexWindow->toPlainText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  mdiDocForm *d = tools::activeDoc(g_);
  // No entry shown: the selection is not replaced by nothing.
  if (text.isEmpty()) d = nullptr;
  if (d && g_.ViewMode == view::Source) {
    d->rtfText->setSelText(text);
    g_.RecolourActiveDocument();
  } else if (d && g_.ViewMode == view::TextPad) {
    d->TxtPad->setSelText(text);
  }
  retrieved = d && (g_.ViewMode == view::Source || g_.ViewMode == view::TextPad);
  accept();
}

void frmDictionary::cmdInfo_Click() { frmDictInfo::showModal(codeDatabaseFacts(path_, index.markers), this); }

void frmDictionary::done(int r) {
  tools::keepGeometry(g_, this, kDictTop, kDictLeft, kDictHeight, kDictWidth);
  QDialog::done(r);
}

bool frmDictionary::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstDictionary && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      ShowEntry(lstDictionary->currentRow());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool frmDictionary::showModal(Pagewright &g, QWidget *parent) {
  frmDictionary w(g, parent);
  runModal(w);
  return w.retrieved;
}

QStringList codeDatabaseFacts(const QString &path, int markers) {
  const QFileInfo info(path);
  const QLocale c = QLocale::c();
  const QDateTime now = QDateTime::currentDateTime();
  return {QStringLiteral("File  ") + QDir::toNativeSeparators(path),
          QStringLiteral("Archived   ") + c.toString(info.lastModified(), QStringLiteral("dd.MM.yyyy hh:mm:ss")),
          QStringLiteral("File size   ") + QLocale(QLocale::English).toString(info.size()),
          QStringLiteral("No of terms  ") + QStringLiteral(" ") + QString::number(markers),
          QStringLiteral("Curr. folder   ") + QDir::toNativeSeparators(QDir::currentPath()),
          QStringLiteral("Time   ") + now.toString(QStringLiteral("hh:mm:ss")),
          QStringLiteral("Date   ") + c.toString(now.date(), QStringLiteral("dddd, MMM d yyyy"))};
}

frmDictInfo::frmDictInfo(const QStringList &facts, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDictInfo"));
  setWindowTitle(QStringLiteral("database"));
  auto *layout = new QVBoxLayout(this);
  for (const QString &f : facts) {
    auto *l = new QLabel(f, this);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labels << l;
    layout->addWidget(l);
  }
  cmdOk = tools::button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdOk->setDefault(true);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  tools::centre(this);
}

void frmDictInfo::showModal(const QStringList &facts, QWidget *parent) {
  frmDictInfo w(facts, parent);
  runModal(w);
}

// --- frmCaseConvert ---

frmCaseConvert::frmCaseConvert(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCaseConvert"));
  setWindowTitle(QStringLiteral("Case conversion"));
  Option1 = objectNamed(new QRadioButton(QStringLiteral("Change text to UPPERCASE"), this), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Change text to lowercase"), this), "Option2");
  cmdOk = tools::button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdCancel = tools::button(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdOk->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Option1);
  layout->addWidget(Option2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    CaseConversionUpper = Option1->isChecked() ? 1 : 0;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  tools::centre(this);
}

int frmCaseConvert::choose(QWidget *parent) {
  frmCaseConvert w(parent);
  runModal(w);
  return w.CaseConversionUpper;
}

void ConvertSelectionCase(Pagewright &g) {
  if (g.ViewMode == view::WebPage) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  TextControl *t = g.activeEditor();
  if (!t || t->selLength() <= 0) {
    Pagewright::WarnNoTextSelected();
    return;
  }
  g.DialogResult() = 0;
  const int upper = frmCaseConvert::choose(&g.main());
  g.DialogResult() = upper < 0 ? 0 : 1;
  // The conversion's own edit marks the text; a selection already in the
  // case chosen changes nothing and leaves it as unaltered as it was.
  if (upper == 1) g.UpperCaseSelection();
  if (upper == 0) g.LowerCaseSelection();
  g.FocusActiveEditor();
}

// --- frmAuxFiles ---

frmAuxFiles::frmAuxFiles(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmAuxFiles"));
  setWindowTitle(QStringLiteral("Names of auxiliary files"));
  struct Row {
    const char *label, *box, *button;
    int line;
  };
  static const Row kRows[] = {
      {"Code database", "txtCodeDb", "cmdCodeDb", line::CodeDatabase},
      {"Text array", "txtTextArray", "cmdTextArray", line::TextArray},
      {"Macro file", "txtMacroFile", "cmdMacroFile", line::MacroFile},
      {"Template list", "txtTemplateList", "cmdTemplateList", line::TemplateList},
      {"Email addresses", "txtEmailAddresses", "cmdEmailAddresses", line::EmailList},
      {"Web page list", "txtWebPageList", "cmdWebPageList", line::WebList},
  };
  auto *grid = new QGridLayout(this);
  int r = 0;
  for (const Row &s : kRows) {
    auto *label = new QLabel(QLatin1String(s.label), this);
    auto *box = tools::edit(this, s.box, QDir::toNativeSeparators(g.settings.text(s.line)));
    // Typing into a box changes nothing: only a chosen file does.
    box->setReadOnly(true);
    box->setMinimumWidth(twipsToPixels(5400));
    auto *browse = objectNamed(new QToolButton(this), s.button);
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Choose the file"));
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
    grid->addWidget(browse, r, 2);
    const int row = r;
    connect(browse, &QToolButton::clicked, this, [this, row] { Browse(row); });
    rows.push_back({box, browse, s.line});
    ++r;
  }
  cmdOk = tools::button(this, "cmdOk", QStringLiteral("OK"));
  cmdOk->setDefault(true);
  grid->addWidget(cmdOk, r, 2);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  tools::centre(this);
}

void frmAuxFiles::Browse(int row) {
  if (row < 0 || row >= rows.size()) return;
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = QStringLiteral("Open");
  ask.filters = dialogFilters(QStringLiteral("All Files (*.*)|*.*"));
  const QString current = g_.settings.text(rows[row].line);
  if (!current.isEmpty() && QFileInfo(current).absoluteDir().exists()) ask.initialFolder = QFileInfo(current).absolutePath();
  const auto answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return;
  g_.settings.setValue(rows[row].line, *answer);
  rows[row].box->setText(QDir::toNativeSeparators(*answer));
}

void frmAuxFiles::showModal(Pagewright &g, QWidget *parent) {
  frmAuxFiles w(g, parent);
  runModal(w);
}

// --- Special characters ---

const SpecialCodeList &specialCharacterList() {
  static const SpecialCodeList list{
      {QStringLiteral(" Hard line end (CR + LF)"), QStringLiteral(" Soft line end (LF)"),
       QStringLiteral(" Paragraph end (CR)"), QStringLiteral(" Hard page break (FF)"),
       QStringLiteral(" Tabulator stop (TAB)")},
      {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\f"), QStringLiteral("\t")},
      QStringLiteral("Add a special character to the find/replace string")};
  return list;
}

SpecialCodeChoice PickSpecialCharacter(QWidget *parent, bool replaceOpen) {
  return frmSpecial::choose(specialCharacterList(), {true, replaceOpen}, parent);
}

// --- The commands ---

void RunMacroWindow(Pagewright &g) {
  if (g.ViewMode == view::WebPage) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  QStringList table = g.Macros.mid(1, kTextMacroCount);
  QString file = g.settings.text(line::MacroFile);
  MacrosWindowOptions o;
  o.macros = &table;
  o.macroFile = &file;
  o.saveCaption = QStringLiteral("&Save");
  o.newFileShown = true;
  o.storingKeysTyped = true;
  // The program's file-error box, shown whatever the switch for file
  // errors says: the user asked for this save.
  o.saveFailed = [](const QString &path, const QString &reason) { ReportFailedSave(path, reason); };
  o.readMacroFile = [&g](const QString &path, const QStringList &current) {
    return Pagewright::ReadMacroFileOver(path, current, &g.main());
  };
  o.restorePlace = [&g](QWidget *w) {
    ApplyUserFontToControls(w, 0);
    w->setMinimumSize(twipsToPixels(7920), twipsToPixels(3936));
    tools::placeFromSettings(g, w, kMacroTop, kMacroLeft, kMacroHeight, kMacroWidth);
  };
  o.keepPlace = [&g](const QWidget *w) { tools::keepGeometry(g, w, kMacroTop, kMacroLeft, kMacroHeight, kMacroWidth); };
  const QString chosen = frmMacros::showModal(o, &g.main());
  table.resize(kTextMacroCount);
  for (int i = 0; i < kTextMacroCount; ++i) g.Macros[i + 1] = table[i];
  g.settings.setValue(line::MacroFile, file);
  // An empty macro replaces nothing: the selection is not deleted by it.
  if (TextControl *t = targetEditor(g); t && !chosen.isEmpty()) {
    t->setSelText(chosen);
    t->setDataChanged(true);
    g.ShowDocumentAltered();
  }
  g.FocusActiveEditor();
}

void ShowFileCallsOfActiveDocument(Pagewright &g) {
  mdiDocForm *d = tools::activeDoc(g);
  if (!d) return;
  frmFileCalls::showCallsInText(d->rtfText->text(), &g.main());
  g.FocusActiveEditor();
}

}  // namespace vh::pagewright
