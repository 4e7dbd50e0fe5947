#pragma once
// Bullet's two-tree broadphase with its ray, sweep and box queries answered from a grid over the
// ground plan instead of a walk down both trees. A query meets the same objects, tested against
// the same tree boxes, and hands them on in the order the tree walk would (so a tie between two
// hits ends as before); the pairs for the simulation are Bullet's own, untouched.
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::physics_detail {

class QueryBroadphase final : public btDbvtBroadphase {
 public:
  static constexpr float kCell = 8.0f;      // metres per grid cell, on x and z
  static constexpr int kHalfCells = 128;    // the grid spans +-1024 m round the origin
  static constexpr int kMostCellsPerObject = 256;  // larger objects are tested by every query
  static constexpr int kMostCellsPerQuery = 64;    // longer queries walk the trees

  QueryBroadphase();

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

  // How many queries the trees answered since the start (too long, or off the grid).
  long treeQueries() const { return treeQueries_; }

 private:
  struct Cells {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool Contains(const Cells& o) const { return x0 <= o.x0 && z0 <= o.z0 && x1 >= o.x1 && z1 >= o.z1; }
    int Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
  };
  struct Entry {
    btDbvtProxy* proxy = nullptr;
    Cells cells;
    bool big = false;  // in bigList_, not in cells
    uint32_t stamp = 0;
    // The leaf's place in its tree, good while that tree is as it was at keyVersion.
    uint64_t hi = 0, lo = 0;
    uint64_t keyVersion = 0;
  };
  struct Link {
    int entry;
    int next;
  };
  struct Candidate {
    btDbvtProxy* proxy;
    int entry;
    int set;
  };

  // Cells a box covers; false when it leaves the grid.
  static bool CellsOf(const btVector3& mn, const btVector3& mx, Cells& out);
  int& Head(int x, int z) { return heads_[size_t((z + kHalfCells) * 2 * kHalfCells + (x + kHalfCells))]; }
  void Register(int e);
  void Unregister(int e);
  // The entry's index sits in the client object's third user index (the world's objects are
  // collision objects; the module uses only the first).
  static int EntryOf(const btBroadphaseProxy* p) {
    return static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex3();
  }
  // Every entry in the cells or the big list once, each passed to keep(entry index, proxy).
  template <class Keep>
  void Gather(const Cells& area, Keep keep);
  // Hands the candidates on in the trees' order; false when a leaf sits too deep to place.
  template <class Hand>
  bool InTreeOrder(Hand hand);

  std::vector<int> heads_;
  std::vector<Link> links_;
  int freeLink_ = -1;
  std::vector<Entry> entries_;
  std::vector<int> freeEntries_;
  std::vector<int> bigList_;
  std::vector<Candidate> candidates_;
  // Bumped whenever a tree may have changed shape; the still tree changes once a step at most
  // unless something in it moves, so the places of its leaves are found once a step.
  uint64_t treeVersion_[2] = {1, 1};
  uint32_t stamp_ = 0;
  bool busy_ = false;  // a query from inside a query walks the trees
  long treeQueries_ = 0;
};

}  // namespace engine::physics_detail
