#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "graph/Qube.h"
#include "modules/solver/CollapseQueue.h"

namespace Isleforge::Modules {

/// Narrows each cell's candidate modules until every shared face matches, then does the same for their decorations.
/// It works one queue entry a call, so the rebuild can stop anywhere when the frame's time is up, and never backtracks.
///
/// Edits are answered in rounds, numbered in steps of four. A cell's `lastPropagation` is its mark: the round that last
/// reached it plus its `Phase` in that round. A cell with a lower mark than its neighbour counts as settled: the
/// neighbour does not consult it, but reopens it if their shared face may change.
class WaveFunctionCollapse : public Component {
 public:
  explicit WaveFunctionCollapse(WorldMaster& master) : master(master) {}

  /// The cell's corner values changed.
  void QubeUpdated(Qube& qube);
  /// The cell is about to leave the town; `sideMask` names the faces that may have a neighbour.
  void QubeRemoved(Qube& qube, uint8_t sideMask);
  /// Opens a new round, unless the current one has not been started on yet. Call it before every edit.
  void IteratePropagationCount();

  // The steps of a round, in order. Each returns true while it has work.

  /// Refills the candidates of the changed cells.
  bool Iterate0();
  /// Shows the cheapest candidate of every undecided cell; for loads.
  bool IterateApplyModules();
  /// Spreads the changes and decides the cells.
  bool Iterate1();
  bool IterateDecor();
  /// Winds every mark back to 0 once the counter is half way to overflowing.
  void ResetPropagationCounter();

  /// Gives undecided cells a provisional module, as like their last as possible, so that no hole shows meanwhile.
  void LaterUpdate();

  /// Computes the cell's candidates anew and returns the faces on which they differ.
  uint8_t FillQubePossibilities(Qube& qube);
  /// Builds a cell that has one candidate; true if it was queued for a provisional module instead.
  bool MaybeQueueQubeForRebuilding(Qube& qube);
  /// Never removes a cell's last. True if one of `relations` now has to be corrected.
  bool RemovePossibleModule(Qube& qube, int index, const Qube::Relation6& relations);
  /// Removes the candidates that show `id` on `face`, and corrects all who relied on them, within this one call.
  void LastRemoved(Qube& qube, uint16_t id, int face);

  /// Lists the decorations of a decided cell after its module and returns the faces that they reach across.
  uint8_t FillDecorPossibilities(Qube& qube);
  void RemovePossibleDecor(Qube& qube, int index, const Qube::Relation6& relations);

  uint16_t propagationCounter = 0;
  uint16_t lastStartedPropagation = 0;

 private:
  enum Phase : uint16_t { queued, refilled, collapsed, decorated, phaseCount };

  void Enqueue(std::vector<Propagation>& queue, Qube& qube, uint8_t faces);

  void StartRound();
  void RefillUpdated(const Propagation& entry);
  void RefillBesideRemoved(const Propagation& entry);
  uint8_t Refill(Qube& qube);
  void RemoveUnsupportedOpposites(Qube& qube, const Qube::Relation6& neighbors);
  const OrientedModuleSides& ProvisionalModule(const Qube& qube) const;

  void Correct(const LastRemovedStruct& removal);
  void Propagate(const Propagation& entry);
  void CollapseNext();
  void Build(Qube& qube);

  void StartDecorating(const Propagation& entry);
  void CorrectDecor(const LastRemovedStruct& removal);
  void PropagateDecor(const Propagation& entry);
  void RemoveOverlaps(const Propagation& entry);
  void RemoveUnsupportedOppositeDecor(Qube& qube, const Qube::Relation6& neighbors);

  WorldMaster& master;

  std::vector<Propagation> removeNeighbors;
  std::vector<Propagation> updates;
  std::vector<Propagation> propagations;
  CollapseQueue toCollapse;
  std::vector<LastRemovedStruct> lastRemovals;
  std::vector<Qube*> qubesToRebuild;

  std::vector<Propagation> decorUpdates;
  std::vector<Propagation> decorPropagations;
  CollapseQueue decorToCollapse;
  std::vector<Propagation> decorToBuild;
  std::vector<LastRemovedStruct> lastDecorRemovals;
};

}  // namespace Isleforge::Modules
