#pragma once
// The clusters of a trapezoidal wall as the wall has them: 1 to 3 of
// m_trapClusterCount, from the top (cluster 0). The last of them reaches
// down to the base, whatever bottom heights an earlier number of clusters
// left below it; where the three slots of a staircase ask for a cluster
// the wall lacks, the last one stands in.

class CQzApp;

// The number of clusters, 1 to 3 (a file may hold 0 to 4).
int TrapezoidalClusterCount(const CQzApp& app);
// The cluster of a layer at z (m) above the base.
int TrapezoidalCluster(const CQzApp& app, double z);
// The bottom (m above the base) of slot k (0 to 2): 0 from the last
// cluster down.
double TrapezoidalClusterBottom(const CQzApp& app, int k);
// The minimum length of slot k (ratio to Hd): the last cluster's below it.
double TrapezoidalClusterMinLength(const CQzApp& app, int k);
