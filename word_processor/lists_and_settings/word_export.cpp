#include "word_processor/lists_and_settings/word_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"

namespace vh::scribe {

namespace {

inline constexpr int kRemoveMarkersLine = 664, kOutlineLevelsLine = 665;
const QChar kOpenNote(0x00AB), kCloseNote(0x00BB);

struct Range {
  int from = 0, to = 0;  // [from, to)
};

bool inNote(const QTextDocument &doc, int position) {
  QTextCursor c(const_cast<QTextDocument *>(&doc));
  c.setPosition(position);
  c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  return c.charFormat().intProperty(rtf::kNoteKindProperty) > 0;
}

// Pairs of an opening and the first closing tag after it, the tags
// included; the next pair is looked for after the closing one.
QList<Range> tagPairs(const QString &raw, const QString &open, const QString &close) {
  QList<Range> pairs;
  qsizetype from = 0;
  while (true) {
    const qsizetype a = raw.indexOf(open, from);
    if (a < 0) break;
    const qsizetype b = raw.indexOf(close, a + open.size());
    if (b < 0) break;
    pairs.append({int(a), int(b + close.size())});
    from = b + close.size();
  }
  return pairs;
}

void deleteAt(QTextDocument &doc, int position, int length) {
  QTextCursor c(&doc);
  c.setPosition(position);
  c.setPosition(position + length, QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

void mergeRange(QTextDocument &doc, Range r, const QTextCharFormat &f) {
  QTextCursor c(&doc);
  c.setPosition(r.from);
  c.setPosition(r.to, QTextCursor::KeepAnchor);
  c.mergeCharFormat(f);
}

int removeMarkers(QTextDocument &doc, const WordExportOptions &o) {
  const QString raw = doc.toRawText();
  struct Hit {
    int at, length, level;
  };
  QList<Hit> hits;
  auto levelOf = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('6') ? c.digitValue() : 0; };
  // A marker counts only before a level character: a "#" elsewhere in
  // the text (an issue number, a hashtag) stays as typed.
  for (const QString &marker : {o.marker1, o.marker2}) {
    if (marker.isEmpty()) continue;
    for (qsizetype i = raw.indexOf(marker); i >= 0; i = raw.indexOf(marker, i + 1)) {
      const qsizetype next = i + marker.size();
      if (next < raw.size() && levelOf(raw.at(next)) > 0)
        hits.append({int(i), int(marker.size() + 1), marker == o.marker1 ? levelOf(raw.at(next)) : 0});
    }
  }
  std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.at > b.at; });
  int last = -1;
  int count = 0;
  for (const Hit &h : hits) {
    if (last >= 0 && h.at + h.length > last) continue;  // overlapping markers: the later one went
    if (o.toOutlineLevels && h.level > 0) {
      QTextCursor c(&doc);
      c.setPosition(h.at);
      QTextBlockFormat f;
      f.setProperty(rtf::kOutlineLevelProperty, h.level);
      c.mergeBlockFormat(f);
    }
    deleteAt(doc, h.at, h.length);
    last = h.at;
    ++count;
  }
  return count;
}

int makeFootnotes(QTextDocument &doc) {
  const QString raw = doc.toRawText();
  QList<Range> notes = tagPairs(raw, QString(kOpenNote), QString(kCloseNote));
  int serial = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      serial = std::max(serial, it.fragment().charFormat().intProperty(rtf::kNoteSerialProperty));
  // From the last note back, so the places of the earlier ones hold.
  for (qsizetype n = notes.size() - 1; n >= 0; --n) {
    const Range r = notes[n];
    const int noteSerial = serial + int(n) + 1;
    QTextCharFormat note;
    note.setProperty(rtf::kNoteKindProperty, int(rtf::NoteKind::Footnote));
    note.setProperty(rtf::kNoteSerialProperty, noteSerial);
    QTextCursor c(&doc);
    c.beginEditBlock();
    deleteAt(doc, r.to - 1, 1);
    const Range inner{r.from + 1, r.to - 1};
    // The note's paragraphs become lines of the note.
    for (int i = inner.to - 1; i >= inner.from; --i) {
      if (raw.at(i) != QChar::ParagraphSeparator) continue;
      QTextCursor p(&doc);
      p.setPosition(i);
      const QTextCharFormat f = p.charFormat();
      p.setPosition(i + 1, QTextCursor::KeepAnchor);
      p.insertText(QString(QChar::LineSeparator), f);
    }
    if (inner.to > inner.from) mergeRange(doc, inner, note);
    QTextCursor at(&doc);
    at.setPosition(r.from + 1);
    QTextCharFormat plain = at.charFormat();
    for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kAutoNumberProperty}) plain.clearProperty(p);
    deleteAt(doc, r.from, 1);
    at.setPosition(r.from);
    QTextCharFormat mark = plain;
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    mark.setProperty(rtf::kAutoNumberProperty, true);
    QTextCharFormat noteMark = mark;
    noteMark.merge(note);
    QTextCharFormat noteText = plain;
    noteText.merge(note);
    at.insertText(QStringLiteral("0"), mark);
    at.insertText(QStringLiteral("0"), noteMark);
    at.insertText(QStringLiteral(" "), noteText);
    c.endEditBlock();
  }
  return int(notes.size());
}

struct TagAttribute {
  const char *name;
  void (*apply)(QTextCharFormat &);
};
const TagAttribute kTags[] = {
    {"I", [](QTextCharFormat &f) { f.setFontItalic(true); }},
    {"B", [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }},
    {"U", [](QTextCharFormat &f) { f.setFontUnderline(true); }},
    {"S", [](QTextCharFormat &f) { f.setFontStrikeOut(true); }},
    {"SUP", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
    {"SUB", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
};

QString openTag(const QString &name) { return QLatin1Char('<') + name + QLatin1Char('>'); }
QString closeTag(const QString &name) { return QStringLiteral("</") + name + QLatin1Char('>'); }

// Each run of the passage grows by its own size: a heading of mixed sizes
// keeps its proportions rather than taking one size for all.
void enlargeRuns(QTextDocument &doc, Range r, int points) {
  const double fallback = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
  struct Run {
    Range range;
    double size;
  };
  QList<Run> runs;
  for (QTextBlock b = doc.findBlock(r.from); b.isValid() && b.position() < r.to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int from = std::max(r.from, f.position()), to = std::min(r.to, f.position() + f.length());
      if (from >= to) continue;
      const double own = f.charFormat().fontPointSize();
      runs.append({{from, to}, own > 0 ? own : fallback});
    }
  }
  for (const Run &run : runs) {
    QTextCharFormat f;
    f.setFontPointSize(run.size + points);
    mergeRange(doc, run.range, f);
  }
}

}  // namespace

WordExportCounts ConvertMarkupForExport(QTextDocument &doc, const WordExportOptions &o) {
  WordExportCounts counts;
  if (o.removeTocMarkers) counts.markers = removeMarkers(doc, o);
  counts.footnotes = makeFootnotes(doc);
  QString raw = doc.toRawText();
  for (const TagAttribute &t : kTags) {
    const QString name = QLatin1String(t.name);
    for (const Range &r : tagPairs(raw, openTag(name), closeTag(name))) {
      QTextCharFormat f;
      t.apply(f);
      mergeRange(doc, r, f);
      ++counts.tagPairs;
    }
  }
  // Headings in the main text only: heading tags in a note stay as typed.
  for (int n = 1; n <= 4; ++n) {
    const QString name = QStringLiteral("H") + QString::number(n);
    for (const Range &r : tagPairs(raw, openTag(name), closeTag(name))) {
      if (inNote(doc, r.from)) continue;
      enlargeRuns(doc, r, 2 * n);
      ++counts.headings;
    }
  }
  // The tags go last, from the end back.
  QList<Range> tags;
  auto collect = [&](const QString &tag, bool mainTextOnly) {
    for (qsizetype i = raw.indexOf(tag); i >= 0; i = raw.indexOf(tag, i + tag.size()))
      if (!mainTextOnly || !inNote(doc, int(i))) tags.append({int(i), int(i + tag.size())});
  };
  for (const TagAttribute &t : kTags) {
    collect(openTag(QLatin1String(t.name)), false);
    collect(closeTag(QLatin1String(t.name)), false);
  }
  for (int n = 1; n <= 4; ++n) {
    collect(openTag(QStringLiteral("H") + QString::number(n)), true);
    collect(closeTag(QStringLiteral("H") + QString::number(n)), true);
  }
  std::sort(tags.begin(), tags.end(), [](const Range &a, const Range &b) { return a.from > b.from; });
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  for (const Range &t : tags) deleteAt(doc, t.from, t.to - t.from);
  edit.endEditBlock();
  return counts;
}

QString wordExportRtfPath(const QString &documentPath) {
  QString base = QFileInfo(documentPath).completeBaseName();
  if (base.isEmpty()) base = QStringLiteral("Export");
  return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
      .filePath(QStringLiteral("VH_Scribe_Export/") + base + QStringLiteral(".rtf"));
}

bool ExportActiveTextToWord(const WordExportOptions &options, QString *rtfPathOut, QString *docxPathOut) {
  if (docxPathOut) docxPathOut->clear();
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<QTextDocument> copy(w->TXTextControl1->document()->clone());
  ConvertMarkupForExport(*copy, options);
  const QString rtfPath = wordExportRtfPath(w->caption());
  if (rtfPathOut) *rtfPathOut = rtfPath;
  QDir().mkpath(QFileInfo(rtfPath).absolutePath());
  const IoResult saved = saveTextDocument(rtfPath, textformat::Rtf, *copy, PageAttributes{});
  QApplication::restoreOverrideCursor();
  if (!saved.ok) {
    msgBox(QStringLiteral("The converted text could not be written:\r\n\r\n") + rtfPath + QStringLiteral("\r\n\r\n") +
               saved.error,
           mb::Exclamation);
    return false;
  }
  const QString office = officeProgram();
  if (office.isEmpty()) {
    msgBox(QStringLiteral("LibreOffice is not installed: the converted text is kept as RTF:\r\n\r\n") + rtfPath,
           mb::Information);
    return true;
  }
  const QString folder = QFileInfo(rtfPath).absolutePath();
  const QString docx = QDir(folder).filePath(QFileInfo(rtfPath).completeBaseName() + QStringLiteral(".docx"));
  QFile::remove(docx);  // our own copy of an earlier export: a stale one must not pass for this one
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QProcess p;
  p.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                   QStringLiteral("--outdir"), folder, rtfPath});
  const bool ran = p.waitForStarted(30000) && p.waitForFinished(300000);
  QApplication::restoreOverrideCursor();
  if (!ran || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(docx).isFile()) {
    const QString reason = !ran ? p.errorString() : QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (p.state() != QProcess::NotRunning) p.kill();
    msgBox(QStringLiteral("LibreOffice could not make the Word document") +
               (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')) +
               QStringLiteral(": the converted text is kept as RTF:\r\n\r\n") + rtfPath,
           mb::Exclamation);
    return true;
  }
  if (docxPathOut) *docxPathOut = docx;
  startProgramOrTell({office, {QStringLiteral("--writer"), docx}, folder});
  return true;
}

frmExportToWord::frmExportToWord(const QString &fileName, const QString &folder, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExportToWord"));
  setWindowTitle(QStringLiteral("Export to Word"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Export this file to MS Word?"), this));
  auto *frame = new QGroupBox(this);
  auto *fl = new QVBoxLayout(frame);
  auto row = [&](const QString &caption, QLabel *&value, const char *name, const QString &text) {
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(caption, frame));
    value = new QLabel(text, frame);
    value->setObjectName(QLatin1String(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    h->addWidget(value, 1);
    fl->addLayout(h);
  };
  row(QStringLiteral("Name:"), lblCurrentFile, "lblCurrentFile", fileName);
  row(QStringLiteral("Folder:"), lblCurrentDir, "lblCurrentDir", folder);
  auto box = [&](QCheckBox *&b, const char *name, const QString &caption, int line) {
    b = new QCheckBox(caption, frame);
    b->setObjectName(QLatin1String(name));
    b->setChecked(G().settings.number(line) == 1);
    connect(b, &QCheckBox::clicked, this, [line](bool on) { G().settings.set(line, on ? 1 : 0); });
    fl->addWidget(b);
  };
  box(chkRemoveToCMarkersFirst, "chkRemoveToCMarkersFirst", QStringLiteral("&Remove ToC markers ?"),
      kRemoveMarkersLine);
  box(chkConvertToWordOutlineMarkers, "chkConvertToWordOutlineMarkers",
      QStringLiteral("Convert ToC markers to Word outline markers ?"), kOutlineLevelsLine);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  auto *proceed = new QPushButton(QStringLiteral("&Proceed"), this);
  proceed->setObjectName(QStringLiteral("cmdProceed"));
  auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(proceed);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(proceed, &QPushButton::clicked, this, [this] {
    result = 1;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    result = 0;
    reject();
  });
  setMinimumWidth(560);  // 8,400 twips
  ApplyWindowStyle(this);
}

int frmExportToWord::showModal(const QString &fileName, const QString &folder, QWidget *parent) {
  frmExportToWord w(fileName, folder, parent);
  runModal(w);
  return w.result;
}

void ConvertTextToWord() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  const QFileInfo file(w->caption());
  if (frmExportToWord::showModal(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), w->window()) == 1) {
    WordExportOptions o;
    o.removeTocMarkers = G().settings.number(kRemoveMarkersLine) == 1;
    o.toOutlineLevels = G().settings.number(kOutlineLevelsLine) == 1;
    if (const QString m = G().settings.text(line::TocMarker); !m.isEmpty()) o.marker1 = m.left(1);
    if (const QString m = G().settings.text(line::SecondOutlineMarker); !m.isEmpty()) o.marker2 = m;
    ExportActiveTextToWord(o);
  }
  FocusActiveText();
}

}  // namespace vh::scribe
