/*
 * Answers ray, sweep and box queries from a grid of linked lists over x and z, while Bullet's
 * trees still supply the boxes, the pairs and the order. Creating or moving a proxy runs the base
 * class first and then makes the entry's cells cover its leaf's box. A query gathers entries from
 * the cells under it and from the big list, tests their leaf boxes, sorts the survivors by tree
 * path and feeds them to the callback. Version counters tell when a cached path is stale.
 */
#include "engine/physics/detail/QueryBroadphase.h"

#include <algorithm>
#include <cmath>

#include <LinearMath/btAabbUtil2.h>

namespace engine::physics_detail {
namespace {

// Rounding in the trees' own box tests never reaches this far past a box.
constexpr float kPad = 0.05f;

// The leaf's path from its tree's root, 0 for the second child (which the walk takes first),
// left-aligned in 128 bits: sorting the paths sorts the leaves as the walk meets them.
bool PathKey(const btDbvtNode* leaf, uint64_t& hi, uint64_t& lo) {
  uint8_t steps[128];
  int depth = 0;
  for (const btDbvtNode* n = leaf; n->parent; n = n->parent) {
    if (depth == 128) return false;
    steps[depth++] = n->parent->childs[0] == n ? 1 : 0;
  }
  hi = lo = 0;
  // steps runs from leaf to root, so it is read backwards to put the root's choice in the top bit.
  // A leaf reached by childs[0], then childs[1], gives bits 1, 0 and hi = 1 << 63; one under the
  // root's childs[1] has that bit clear and sorts first. No leaf's path is a prefix of another's,
  // so the zero padding cannot make two keys equal.
  for (int k = 0; k < depth; ++k) {
    const uint64_t bit = steps[depth - 1 - k];
    if (k < 64) hi |= bit << (63 - k);
    else lo |= bit << (127 - k);
  }
  return true;
}

}  // namespace

QueryBroadphase::QueryBroadphase() : heads_(size_t(4 * kHalfCells * kHalfCells), -1) {}

bool QueryBroadphase::CellsOf(const btVector3& mn, const btVector3& mx, Cells& out) {
  // Cells run from -128 to 127, so a maximum of exactly 1024 is refused: it would floor to cell
  // 128, past the end of a row in heads_.
  constexpr float edge = kHalfCells * kCell;
  // Written so that NaN counts as off the grid.
  if (!(mn.x() >= -edge && mn.z() >= -edge && mx.x() < edge && mx.z() < edge)) return false;
  out.x0 = int(std::floor(mn.x() / kCell));
  out.z0 = int(std::floor(mn.z() / kCell));
  out.x1 = int(std::floor(mx.x() / kCell));
  out.z1 = int(std::floor(mx.z() / kCell));
  return out.x0 <= out.x1 && out.z0 <= out.z1;
}

void QueryBroadphase::Register(int e) {
  Entry& entry = entries_[size_t(e)];
  const btDbvtVolume& v = entry.proxy->leaf->volume;
  Cells c;
  entry.big = !CellsOf(v.Mins(), v.Maxs(), c) || c.Count() > kMostCellsPerObject;
  if (entry.big) {
    bigList_.push_back(e);
    return;
  }
  entry.cells = c;
  for (int z = c.z0; z <= c.z1; ++z)
    for (int x = c.x0; x <= c.x1; ++x) {
      int& head = Head(x, z);
      int l;
      // Freed links are chained through next and reused before links_ grows.
      if (freeLink_ >= 0) {
        l = freeLink_;
        freeLink_ = links_[size_t(l)].next;
        links_[size_t(l)] = {e, head};
      } else {
        l = int(links_.size());
        links_.push_back({e, head});
      }
      head = l;
    }
}

void QueryBroadphase::Unregister(int e) {
  Entry& entry = entries_[size_t(e)];
  if (entry.big) {
    bigList_.erase(std::find(bigList_.begin(), bigList_.end(), e));
    return;
  }
  // Walks the cells stored at registration, not those of the leaf's current box, which may have
  // moved since; otherwise stale links would stay behind.
  const Cells& c = entry.cells;
  for (int z = c.z0; z <= c.z1; ++z)
    for (int x = c.x0; x <= c.x1; ++x)
      for (int* at = &Head(x, z); *at >= 0; at = &links_[size_t(*at)].next)
        if (links_[size_t(*at)].entry == e) {
          const int l = *at;
          *at = links_[size_t(l)].next;
          links_[size_t(l)].next = freeLink_;
          freeLink_ = l;
          break;
        }
}

btBroadphaseProxy* QueryBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int group, int mask, btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(
      btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher));
  int e;
  if (!freeEntries_.empty()) {
    e = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    e = int(entries_.size());
    entries_.emplace_back();
  }
  // A reused slot is wiped, so its keyVersion is 0; real versions start at 2 and cannot match a
  // leftover path.
  entries_[size_t(e)] = Entry{};
  entries_[size_t(e)].proxy = proxy;
  ++treeVersion_[0];
  static_cast<btCollisionObject*>(userPtr)->setUserIndex3(e);
  Register(e);
  return proxy;
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  // The index and stage are read before the base call, which frees the proxy.
  const int e = EntryOf(proxy);
  ++treeVersion_[static_cast<btDbvtProxy*>(proxy)->stage == STAGECOUNT ? 1 : 0];
  Unregister(e);
  entries_[size_t(e)].proxy = nullptr;
  freeEntries_.push_back(e);
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
  if (static_cast<btDbvtProxy*>(proxy)->stage == STAGECOUNT) ++treeVersion_[1];  // leaves the still tree
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
  ++treeVersion_[0];
  // A tree box only grows past its cells here (moving to the still tree shrinks it), so the
  // cells are redone only when the box left them.
  const int e = EntryOf(proxy);
  Entry& entry = entries_[size_t(e)];
  const btDbvtVolume& v = static_cast<btDbvtProxy*>(proxy)->leaf->volume;
  Cells c;
  const bool big = !CellsOf(v.Mins(), v.Maxs(), c) || c.Count() > kMostCellsPerObject;
  // Cells wider than the box only add candidates that the box test rejects: an entry registered
  // over cells 0 to 2 that now covers 1 to 2 stays put. Becoming big, or ceasing to be, forces a
  // new registration.
  if (entry.big == big && (big || entry.cells.Contains(c))) return;
  Unregister(e);
  Register(e);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);  // trims both trees, moves the still
  ++treeVersion_[0];
  ++treeVersion_[1];
}

template <class Keep>
void QueryBroadphase::Gather(const Cells& area, Keep keep) {
  // When the 32-bit stamp wraps to 0, old stamps could match again, so they are cleared and
  // counting restarts at 1.
  if (++stamp_ == 0) {
    for (Entry& e : entries_) e.stamp = 0;
    stamp_ = 1;
  }
  auto visit = [&](int e) {
    Entry& entry = entries_[size_t(e)];
    if (entry.stamp == stamp_) return;
    entry.stamp = stamp_;
    keep(e, entry.proxy);
  };
  for (int e : bigList_) visit(e);
  for (int z = area.z0; z <= area.z1; ++z)
    for (int x = area.x0; x <= area.x1; ++x)
      for (int l = Head(x, z); l >= 0; l = links_[size_t(l)].next) visit(links_[size_t(l)].entry);
}

template <class Hand>
bool QueryBroadphase::InTreeOrder(Hand hand) {
  if (candidates_.size() > 1) {
    for (const Candidate& c : candidates_) {
      Entry& entry = entries_[size_t(c.entry)];
      // The set is folded in so that a leaf that changed trees cannot match: count 5 gives 10 for
      // tree 0 and 11 for tree 1.
      const uint64_t version = treeVersion_[c.set] * 2 + uint64_t(c.set);
      if (entry.keyVersion == version) continue;
      if (!PathKey(c.proxy->leaf, entry.hi, entry.lo)) return false;
      entry.keyVersion = version;
    }
    std::sort(candidates_.begin(), candidates_.end(), [&](const Candidate& a, const Candidate& b) {
      if (a.set != b.set) return a.set < b.set;
      const Entry& x = entries_[size_t(a.entry)];
      const Entry& y = entries_[size_t(b.entry)];
      return x.hi != y.hi ? x.hi < y.hi : x.lo < y.lo;
    });
  }
  for (const Candidate& c : candidates_) hand(c.proxy);
  return true;
}

void QueryBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  btVector3 lo = from, hi = from;
  lo.setMin(to);
  hi.setMax(to);
  const btVector3 pad(kPad, kPad, kPad);
  Cells area;
  // The area is the rectangle round the whole path, so diagonals use it up fast: on x and z, (1,
  // 1) to (60, 60) takes 8 by 8 cells and stays, while (1, 1) to (65, 65) takes 81 and goes to the
  // trees. busy_ protects candidates_, which a nested query would clear while it is being handed
  // out.
  if (busy_ || !CellsOf(lo + aabbMin - pad, hi + aabbMax + pad, area) || area.Count() > kMostCellsPerQuery) {
    ++treeQueries_;
    btDbvtBroadphase::rayTest(from, to, callback, aabbMin, aabbMax);
    return;
  }
  busy_ = true;
  candidates_.clear();
  // The trees' own test of a node against the ray, on the leaf's box.
  Gather(area, [&](int e, btDbvtProxy* p) {
    const btDbvtVolume& v = p->leaf->volume;
    // Growing the leaf's box by the swept box turns the sweep into a plain ray test.
    const btVector3 bounds[2] = {v.Mins() - aabbMax, v.Maxs() - aabbMin};
    btScalar tmin = 1.0f;
    if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.0f,
                   callback.m_lambda_max))
      candidates_.push_back({p, e, p->stage == STAGECOUNT ? 1 : 0});
  });
  const bool done = InTreeOrder([&](btDbvtProxy* p) { callback.process(p); });
  busy_ = false;
  // Nothing reached the callback when placing failed, so the walk below reports no object twice.
  if (!done) {
    ++treeQueries_;
    btDbvtBroadphase::rayTest(from, to, callback, aabbMin, aabbMax);
  }
}

void QueryBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  const btVector3 pad(kPad, kPad, kPad);
  Cells area;
  if (busy_ || !CellsOf(aabbMin - pad, aabbMax + pad, area) || area.Count() > kMostCellsPerQuery) {
    ++treeQueries_;
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    return;
  }
  busy_ = true;
  candidates_.clear();
  const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
  Gather(area, [&](int e, btDbvtProxy* p) {
    if (Intersect(p->leaf->volume, bounds)) candidates_.push_back({p, e, p->stage == STAGECOUNT ? 1 : 0});
  });
  const bool done = InTreeOrder([&](btDbvtProxy* p) { callback.process(p); });
  busy_ = false;
  if (!done) {
    ++treeQueries_;
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
  }
}

}  // namespace engine::physics_detail
