#include "word_processor/core/document_table.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

int NewDocumentSlot() {
  Global &g = G();
  for (int i = 0; i < g.DocumentSlots.size(); ++i) {
    if (g.DocumentSlots[i].Free != 0) {
      g.DocumentSlots[i] = DocumentSlot();
      return i + 1;
    }
  }
  g.DocumentSlots.append(DocumentSlot());
  g.DocumentWindows.append(nullptr);
  return int(g.DocumentSlots.size());
}

bool AnyTextLoaded() {
  for (const DocumentSlot &s : G().DocumentSlots)
    if (s.Free != -1) return true;
  return false;
}

DocumentWindowBase *ActiveDocument() { return G().frame ? G().frame->activeDocument() : nullptr; }

DocumentWindowBase *DocumentInSlot(int slot) {
  Global &g = G();
  if (slot < 1 || slot > g.DocumentSlots.size() || g.DocumentSlots[slot - 1].Free == -1) return nullptr;
  return g.DocumentWindows[slot - 1].data();
}

int NeighbourSlot(int slot, int step) {
  const QList<DocumentSlot> &slots = G().DocumentSlots;
  const int n = int(slots.size());
  auto open = [&slots](int s) { return slots[s - 1].Free != -1; };
  if (step > 0) {
    for (int s = slot + 1; s <= n; ++s)
      if (open(s)) return s;
    for (int s = 1; s <= n; ++s)
      if (open(s)) return s;
  } else {
    for (int s = std::min(slot - 1, n); s >= 1; --s)
      if (open(s)) return s;
    for (int s = n; s >= 1; --s)
      if (open(s)) return s;
  }
  return 0;
}

void ActivateNeighbourWindow(int step) {
  DocumentWindowBase *active = ActiveDocument();
  if (!active) return;
  if (DocumentWindowBase *w = DocumentInSlot(NeighbourSlot(active->Tag, step))) w->showDocument();
}

DocumentSlot *SlotOf(const DocumentWindowBase *window) {
  if (!window) return nullptr;
  Global &g = G();
  const int slot = window->Tag;
  if (slot < 1 || slot > g.DocumentSlots.size()) return nullptr;
  return &g.DocumentSlots[slot - 1];
}

void FocusActiveText() {
  if (DialogStatus() == 99) return;
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1) w->TXTextControl1->setFocus();
}

void MarkTextAltered(DocumentWindowBase *w) {
  if (DocumentSlot *s = SlotOf(w)) s->Altered = -1;
  if (w && w->TXTextControl1) w->TXTextControl1->setDataChanged(true);
}

void MarkActiveTextAltered() { MarkTextAltered(ActiveDocument()); }

namespace {
QString comparableForm(const QString &path) {
  QString p = path.trimmed();
  if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"'))) p = p.mid(1, p.size() - 2);
  const QFileInfo fi(p);
  const QString canonical = fi.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}
}  // namespace

bool SameFile(const QString &a, const QString &b) {
  if (a.trimmed().isEmpty() || b.trimmed().isEmpty()) return false;
  // A hard link names the same file under a path of its own.
  const QString one = comparableForm(a), other = comparableForm(b);
  return one == other || pathsReachOneFile(one, other);
}

int SlotHoldingFile(const QString &path, int exceptSlot) {
  Global &g = G();
  for (int i = 0; i < g.DocumentSlots.size(); ++i) {
    if (g.DocumentSlots[i].Free == -1 || i + 1 == exceptSlot) continue;
    const DocumentWindowBase *w = g.DocumentWindows[i].data();
    if (w && SameFile(w->caption(), path)) return i + 1;
  }
  return 0;
}

QString alreadyLoadedText(const QString &path, bool loading) {
  return (loading ? QStringLiteral("This file has already been loaded: ")
                  : QStringLiteral("The following file has already been loaded: ")) +
         QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\t\r\n");
}

bool IsFileAlreadyLoaded(const QString &path) {
  if (SlotHoldingFile(path) == 0) return false;
  msgBox(alreadyLoadedText(path, false), mb::OkOnly | mb::Critical);
  return true;
}

void CloseUntouchedUntitled() {
  Global &g = G();
  if (g.DocumentSlots.size() != 1) return;
  DocumentSlot &s = g.DocumentSlots[0];
  DocumentWindowBase *w = g.DocumentWindows[0].data();
  if (s.Free != 0 || !w || !w->caption().contains(kUntitledBase) || s.Altered != 0) return;
  s.Flag2 = -1;
  s.Altered = 0;
  s.Free = -1;
  w->unloadQuietly();
}

QString FolderOfActiveText() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) {
    msgBox(QStringLiteral("No form loaded."));
    return QString();
  }
  const QString caption = w->caption();
  const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : caption.left(slash);
}

void ChooseLoadedText() {
  Global &g = G();
  QList<LoadListEntry> entries;
  for (int i = 0; i < g.DocumentSlots.size(); ++i) {
    const DocumentWindowBase *w = g.DocumentWindows[i].data();
    if (g.DocumentSlots[i].Free == -1 || !w) continue;
    entries.append({i + 1, w->caption(), g.DocumentSlots[i].Altered != 0});
  }
  DocumentWindowBase *active = ActiveDocument();
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  h.DialogResult = 0;
  frmLoadList::showModal(entries, active ? active->Tag : 0, g.frame ? g.frame->frameWidget() : nullptr);
  g.ChosenDocument = h.value(QStringLiteral("ChosenDocumentSlot"), -1).toInt();
  DocumentWindowBase *chosen = DocumentInSlot(g.ChosenDocument);
  if (!chosen) return;
  const bool maximised = active && active->isMaximisedDocument();
  chosen->showDocument();
  chosen->setMaximisedDocument(maximised);
  if (chosen->TXTextControl1) chosen->TXTextControl1->setFocus();
}

QString currentFileLine(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString name = slash < 0 ? path : path.mid(slash + 1);
  QString folder = slash < 0 ? QDir::currentPath() : path.left(slash + 1);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return name + QStringLiteral("    [ ") + folder + QStringLiteral(" ]");
}

void ShowCurrentFileName(const QString &path) {
  if (G().frame) G().frame->ShowCurrentFileName(path);
}

bool IsFormLoaded(const QString &formName) {
  const QWidgetList all = QApplication::topLevelWidgets();
  for (auto it = all.crbegin(); it != all.crend(); ++it)
    if ((*it)->objectName() == formName && (*it)->isVisible()) return true;
  return false;
}

}  // namespace vh::scribe
