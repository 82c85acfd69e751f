#pragma once
// The list processor's three actions on two input lists: the unique list of
// input 1, the difference of both and their merge.  Items are compared by
// a comparison form (the text itself, or its upper-case form) looked up in
// hash tables, so a run costs the sum of the list sizes, not their product,
// and gives the same entries in the same order as a search from the first
// item would.

#include <QString>
#include <QStringList>
#include <functional>

#include "list_processor/item_list.h"

namespace vh::roster {

// `SelectedAction` of the settings; any other value selects no action.
enum class ListAction { UniqueList = 0, Difference = 1, Merge = 2, None = -1 };

struct OperationOptions {
  ListAction action = ListAction::None;
  bool numberOutput = false;       // "Add numbering to output list"
  bool giveInputSource = false;    // "Give input source in output"
  bool outputToLowercase = false;  // "Convert output to lowercase"
  bool caseSensitive = false;      // `CaseSensitive` = 1
};

// The form under which two items are equal: the item itself when letter
// case counts, else its upper-case form (one character for one, as the
// system's upper-casing does: "\u00df" stays, "i" becomes "I").
QString comparisonForm(const QString &item, bool caseSensitive);

// How many items pass between two progress reports, from the number of
// items in input 1.
int progressInterval(qsizetype input1Count);

// Called before the item at `position` (from 1 in each pass) when the
// position is a whole multiple of the interval; false stops the run.
using ProgressReport = std::function<bool(qsizetype position)>;

struct OperationResult {
  ItemList output;       // the output list's entries in the order made
  bool stopped = false;  // the report asked to stop; `output` is incomplete
};

OperationResult runListOperation(const ItemList &input1, const ItemList &input2,
                                 const OperationOptions &options, int interval = 0,
                                 const ProgressReport &report = {});

}  // namespace vh::roster
