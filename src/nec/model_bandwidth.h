// The runs behind a model's SWR bandwidth. The search sweep the model runs
// anyway (25 % either side of the design frequency in steps of 1 %) gives
// the impedance, which a wire's feed changes smoothly with frequency; the
// SWR between its points comes from the resistance and reactance
// interpolated on curves through their neighbours, at steps of 0.05 %.
// Where the edges found so disagree with those of straight lines between
// the points, or with each other's one-sided curves, the points are too far
// apart for the impedance's turn there (a narrow antenna): one more batch
// models the frequencies between those two points at steps of 0.1 %, as
// it does wherever the SWR may dip under 2 between two points and the
// curves disagree about it, and a band's edge itself where its SWR is as
// unsure.
//
// A run costs mostly its start in free space and every frequency over a
// real ground, so a design whose edges the search sweep resolves (most
// wire antennas) costs no run more, and the others one batch of a few
// frequencies, spread over the cores over a ground. An edge beyond the
// search's 25 % is left out: the answer says "beyond".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nec/model_batch.h"
#include "nec/modelling.h"

// The steps: the refining runs', and the interpolated points'.
inline constexpr double kRefinedStep = 0.001;
inline constexpr double kInterpolatedStep = 0.0005;
// Two edges apart by more than this fraction of the design frequency (the
// curve's and the straight line's) ask for the refining runs.
inline constexpr double kEdgeDisagreement = 0.0002;
// And an SWR at the band's edges apart by more than this fraction of it.
inline constexpr double kBandEdgeDisagreement = 0.01;
// And an SWR under 2 anywhere between two points, apart by more than this.
inline constexpr double kSwrDisagreement = 0.03;

// The points with the SWR between them, every kInterpolatedStep of the
// design frequency, from the resistance and reactance interpolated: along
// the mean of the parabolas through each interval's two points and either
// neighbour (`curved`), or along straight lines. The points' own stay.
std::vector<Impedance> interpolated_points(std::span<const Impedance> points, double design_mhz, bool curved);

// The sweeps between every pair of neighbouring points further apart than
// the refining step where the edges (SWR 2 and 1.5, either side of the
// lowest) of the curves and of the straight lines disagree, the pair's own
// points left out, and between any two where the SWR could be under 2 and
// the paths disagree about it by more than 3 %; and the band's edge itself
// where the SWR the two give there disagrees.
std::vector<NecSweep> bandwidth_refinements(std::span<const Impedance> points, double design_mhz, double z0_ohm);

// The points with the refined ones in place of those they span.
std::vector<Impedance> refined_points(std::span<const Impedance> points, std::span<const Impedance> refined);

// The bandwidth of the modelled points on a line of z0_ohm, from the
// curves between them.
ModelBandwidth bandwidth_of(std::span<const Impedance> points, double design_mhz, double z0_ohm);

// The whole of it once the first batch has run: the search sweep's points
// and those of the refining batch where one is needed (in `points`, for the
// match's SWR across them), and the bandwidth; the refining batch's runs
// counted in `runs` and in `bandwidth_runs`. False, with `error` set, when
// the refining batch failed.
bool model_bandwidth(const AntennaModel& model, const ModelSettings& settings, NecEngine& engine,
                     const SweepRun& search, double design_mhz, int density,
                     std::optional<ModelBandwidth>& bandwidth, std::vector<Impedance>& points, int& runs,
                     int& bandwidth_runs, std::string& error);

// The part of the bandwidth's points a picture shows: the design frequency
// and its 2:1 band with a quarter of the band's width beyond either edge,
// and 5 % of the design frequency either side at least (the points span up
// to 25 % either side, too wide for the curve to be read near the band).
std::vector<NecSwrPoint> bandwidth_picture_points(const ModelBandwidth& bandwidth, double design_mhz);
