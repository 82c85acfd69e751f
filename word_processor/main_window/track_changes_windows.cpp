#include "word_processor/main_window/track_changes_windows.h"

#include <QDir>

#include "common/core/launcher.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/core/track_changes.h"
#include "word_processor/lists_and_settings/document_properties_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {

namespace {

// The lines of a window's place, in the order the window keeps them.
struct PlaceLines {
  int left, top, width, height;
};
constexpr PlaceLines kTrackChangesPlace{951, 950, 952, 953};
constexpr PlaceLines kReviewPlace{700, 701, 702, 703};
constexpr PlaceLines kAskPlace{956, 957, 958, 959};
constexpr int kTypeFilterLine = 955, kExamineAllLine = 960, kInfoPathLine = 954;
constexpr int kKeyStringLines[] = {267, 268, 269};

// The lines are 16-bit: a place past 32,767 twips cannot be kept, so the
// window keeps the one it had.
KeptPlace keptPlace(PlaceLines lines) {
  return {[lines] {
            const ScribeSettings &s = G().settings;
            return TwipsRect{int(s.number(lines.left)), int(s.number(lines.top)), int(s.number(lines.width)),
                             int(s.number(lines.height))};
          },
          [lines](const TwipsRect &r) {
            for (const int v : {r.left, r.top, r.width, r.height})
              if (v < -32768 || v > 32767) return;
            ScribeSettings &s = G().settings;
            s.set(lines.left, r.left);
            s.set(lines.top, r.top);
            s.set(lines.width, r.width);
            s.set(lines.height, r.height);
          }};
}

QStringList keyStrings() {
  QStringList texts;
  for (const int line : kKeyStringLines) texts << G().settings.text(line);
  return texts;
}

}  // namespace

QString scribeFallbackAuthor(const TextControl &text) {
  for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot)
    if (DocumentWindowBase *w = DocumentInSlot(slot); w && w->TXTextControl1 == &text)
      if (const DocumentSlot *s = SlotOf(w)) return s->Author;
  return QString();
}

TrackChangesForm scribeTrackChangesForm(QWidget *parent) {
  TrackChangesForm f;
  f.place = keptPlace(kTrackChangesPlace);
  f.typeFilter = [] { return int(G().settings.number(kTypeFilterLine)); };
  f.setTypeFilter = [](int v) { G().settings.set(kTypeFilterLine, v); };
  f.examineAll = [] { return G().settings.number(kExamineAllLine) == 1; };
  f.setExamineAll = [](bool on) { G().settings.set(kExamineAllLine, on ? 1 : 0); };
  f.infoPath = [] {
    const QString kept = G().settings.text(kInfoPathLine);
    return kept.isEmpty() ? QDir(G().programFolder).filePath(QStringLiteral("TrackChangesInfoFile.rtf")) : kept;
  };
  f.setInfoPath = [](const QString &path) { G().settings.set(kInfoPathLine, path); };
  f.texts = [] {
    QList<TrackedText> texts;
    const DocumentWindowBase *active = ActiveDocument();
    for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot)
      if (DocumentWindowBase *w = DocumentInSlot(slot))
        texts.append({w->caption(), w->TXTextControl1, w == active});
    return texts;
  };
  f.setTracking = [](TextControl &text, bool on) { SetTextTracking(text, on); };
  f.fallbackAuthor = scribeFallbackAuthor;
  f.fileProperties = [parent] { ShowScribeDocumentProperties(parent); };
  f.textEditor = [] { RunTextEditor(); };
  f.smallExplorer = [] {
    const QString folder = FolderOfActiveText();
    if (!folder.isEmpty()) OpenSmallExplorer(folder);
  };
  f.windowsExplorer = [parent] { ExploreFolder(QDir::currentPath(), parent); };
  f.tocMarker = [](TextControl &box, QWidget *window) { EnterTocMarker(box, window); };
  f.keyStrings = keyStrings();
  f.pageViewBackground = G().settings.number(line::DarkPageBackground) == 1;
  // Tab still types a tab where nothing is selected.
  f.prepareBox = [](TextControl &box) { AttachSmartQuotes(&box, true); };
  return f;
}

ReviewChangesForm scribeReviewChangesForm(DocumentWindowBase &document) {
  ReviewChangesForm f;
  f.place = keptPlace(kReviewPlace);
  f.fallbackAuthor = scribeFallbackAuthor(*document.TXTextControl1);
  f.markAltered = [w = &document] {
    if (DocumentSlot *s = SlotOf(w)) s->Altered = -1;
  };
  f.onRefusal = RefusedChange::GoOnPast;
  return f;
}

AskInsertDeleteForm scribeAskInsertDeleteForm() {
  AskInsertDeleteForm f;
  f.place = keptPlace(kAskPlace);
  f.keyStrings = keyStrings();
  f.pageViewBackground = G().settings.number(line::DarkPageBackground) == 1;
  return f;
}

}  // namespace vh::scribe
