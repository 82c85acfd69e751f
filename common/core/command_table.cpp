#include "common/core/command_table.h"

#include "common/core/control_helpers.h"

namespace vh {

void CommandTable::provide(const QString &id, Handler handler) {
  if (handler)
    provided_.insert(id, std::move(handler));
  else
    provided_.remove(id);
}

void CommandTable::setFallback(const QString &id, Handler handler, const void *owner) {
  fallback_.insert(id, Fallback{std::move(handler), owner});
}

void CommandTable::clearFallbacks(const void *owner) {
  for (auto it = fallback_.begin(); it != fallback_.end();) {
    if (it->owner == owner)
      it = fallback_.erase(it);
    else
      ++it;
  }
}

bool CommandTable::has(const QString &id) const { return provided_.contains(id) || fallback_.contains(id); }

bool CommandTable::run(const QString &id) const {
  // A copy: the handler may replace its own entry while it runs.
  Handler h;
  if (auto it = provided_.constFind(id); it != provided_.constEnd())
    h = *it;
  else if (auto f = fallback_.constFind(id); f != fallback_.constEnd())
    h = f->handler;
  if (!h) {
    ShowOptionNotAvailable();
    return false;
  }
  h();
  return true;
}

void CommandTable::clearProvided() { provided_.clear(); }

}  // namespace vh
