#include "profiles/rack_catalogue.h"

#include "runtime/program_constants.h"

namespace palvex::RackCatalogue {
namespace {

constexpr const char* kStandard = "標準歯形";
constexpr const char* kTopping = "トッピング歯形";
constexpr const char* kStub = "標準低歯（スタブ）歯形";
constexpr const char* kPreShaving = "プリシェービング歯形";
constexpr const char* kPreGrinding = "プリグラインディング歯形";
constexpr const char* kOldJisFlat20 = "旧JIS 平底型（PA20°）";
constexpr const char* kOldJisRound20 = "旧JIS 丸底型（PA20°）";
constexpr const char* kNewJisFlat30 = "新JIS 平底型（PA30°）";
constexpr const char* kNewJisRound30 = "新JIS 丸底型（PA30°）";
constexpr const char* kNewJisRound375 = "新JIS 丸底型（PA37.5°）";
constexpr const char* kNewJisRound45 = "新JIS 丸底型（PA45°）";
constexpr const char* kDinSpline = "DIN インボリュートスプライン";

using FS = FinishingStock;
constexpr std::nullopt_t kByPressureAngle = std::nullopt;

const std::vector<RackStandard>& Profiles() {
  static const std::vector<RackStandard> profiles = {
      {kStandard, 1.25, 2.5, kByPressureAngle, FS::None, true, false},
      {kTopping, 1.25, 2.25, kByPressureAngle, FS::None, true, false},
      {kStub, 1, 2, 0.3, FS::None, true, false},
      {kPreShaving, 1.35, 2.6, 0.3, FS::Shaving, true, true},
      {kPreGrinding, 1.35, 2.6, 0.3, FS::Grinding, true, true},
      {kOldJisFlat20, 1, 1.3, 0.3, FS::None, true, false},
      {kOldJisRound20, 1.146, 1.446, 0.526, FS::None, true, false},
      {kNewJisFlat30, 0.75, 1.5, 0.2, FS::None, true, false},
      {kNewJisRound30, 0.9, 1.8, 0.4, FS::None, true, false},
      {kNewJisRound375, 0.7, 1.4, 0.3, FS::None, false, false},
      {kNewJisRound45, 0.6, 1.2, 0.25, FS::None, false, false},
      {kDinSpline, 0.55, 1.3, 0.16, FS::None, false, false},
  };
  return profiles;
}

struct StockRange {
  double from, to, stock;
};

std::optional<double> Lookup(const std::vector<StockRange>& table, double mn) {
  for (const StockRange& r : table)
    if (mn >= r.from && mn <= r.to) return r.stock;
  return std::nullopt;
}

struct ProtuberanceRow {
  FinishingStock kind;
  double alpha;
  double amountShare;  // of half the stock
  double angle;
  double depthPerModule;
  double depthPerAmount;
};

// 0.32489999999999997 is one unit in the last place below 0.3249, as the rack tables give it.
const ProtuberanceRow kProtuberanceRows[] = {
    {FS::Shaving, 20, 0.75, 5, 0.2974, 11.0828},
    {FS::Shaving, 14.5, 0.75, 3.5, 0.32489999999999997, 16.0795},
    {FS::Grinding, 20, 0.7, 8, 0.2774, 7.0283},
    {FS::Grinding, 14.5, 0.7, 6, 0.2849, 9.4617},
};

}  // namespace

const std::vector<RackCategory>& Categories() {
  static const std::vector<RackCategory> categories = {
      {"仕上げ用歯形", {kStandard, kTopping, kStub}},
      {"前加工用歯形", {kPreShaving, kPreGrinding}},
      {"JIS インボリュートスプライン",
       {kOldJisFlat20, kOldJisRound20, kNewJisFlat30, kNewJisRound30, kNewJisRound375, kNewJisRound45}},
      {"DIN・ANSI・SAE インボリュートスプライン", {kDinSpline}},
  };
  return categories;
}

const RackStandard* FindProfile(const std::string& name) {
  for (const RackStandard& p : Profiles())
    if (name == p.name) return &p;
  return nullptr;
}


RackValues ValuesOf(const RackStandard& profile, double m, double alpha) {
  const double pi = Constants().pi;
  RackValues v{};
  v.addendum = profile.addendumFactor * m;
  v.wholeDepth = profile.wholeDepthFactor * m;
  if (profile.tipRadiusFactor) {
    v.tipRadius = *profile.tipRadiusFactor * m;
  } else if (alpha == 20) {
    v.tipRadius = 0.375 * m;
  } else if (alpha == 14.5) {
    v.tipRadius = 0.333 * m;
  }
  if (profile.stock == FS::None) {
    v.toothThickness = pi / 2 * m;
  } else {
    // The host's empty value counts as 0 in the form's arithmetic.
    v.toothThickness = (pi / 2 + 0.02) * m - StockOf(profile.stock, m).value_or(0);
  }
  return v;
}

std::optional<double> GrindingProtuberance(double mn) {
  static const std::vector<StockRange> table = {
      {1, 2, 0.2}, {2.01, 3, 0.25}, {3.01, 3.99, 0.3}, {4, 5.99, 0.35}, {6, 7.99, 0.4}, {8, 10, 0.5}};
  return Lookup(table, mn);
}

std::optional<double> ShavingProtuberance(double mn) {
  static const std::vector<StockRange> table = {
      {1, 1.99, 0.04}, {2, 2.99, 0.05}, {3, 4.99, 0.06}, {5, 5.99, 0.07}, {6, 10, 0.08}};
  return Lookup(table, mn);
}

std::optional<double> StockOf(FinishingStock kind, double mn) {
  switch (kind) {
    case FS::Shaving: return ShavingProtuberance(mn);
    case FS::Grinding: return GrindingProtuberance(mn);
    case FS::None: break;
  }
  return std::nullopt;
}

std::optional<Protuberance> ProtuberanceOf(FinishingStock kind, double m, double alpha) {
  for (const ProtuberanceRow& row : kProtuberanceRows) {
    if (row.kind != kind || row.alpha != alpha) continue;
    const double p = StockOf(kind, m).value_or(0);
    Protuberance result{};
    result.amount = row.amountShare * p / 2;
    result.angle = row.angle;
    result.depth = row.depthPerModule * m + row.depthPerAmount * result.amount;
    return result;
  }
  return std::nullopt;
}

}  // namespace palvex::RackCatalogue
