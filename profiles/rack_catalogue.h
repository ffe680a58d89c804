#pragma once
#include <optional>
#include <string>
#include <vector>

// The catalogue of standard basic-rack profiles that the rack profile form offers: categories,
// profiles with their factors of the module, and the finishing stock of the pre-machining racks.
namespace palvex::RackCatalogue {

// Which stock a profile's tooth thickness and protuberance leave for the finishing process.
enum class FinishingStock { None, Shaving, Grinding };

struct RackStandard {
  const char* name;
  double addendumFactor;
  double wholeDepthFactor;
  // The tip radius factor; the standard and topping racks take theirs from the pressure angle.
  std::optional<double> tipRadiusFactor;
  FinishingStock stock;
  bool chamferBox;
  bool protuberanceBox;
};

struct RackCategory {
  const char* name;
  std::vector<const char*> profiles;
};

const std::vector<RackCategory>& Categories();
// Nullptr for a text that is no profile of the catalogue (compared exactly).
const RackStandard* FindProfile(const std::string& name);

// The four rack values of a profile for module m and pressure angle alpha (degrees). The tip
// radius is unset where the catalogue gives none for that pressure angle.
struct RackValues {
  double addendum;
  double toothThickness;
  double wholeDepth;
  std::optional<double> tipRadius;
};
RackValues ValuesOf(const RackStandard& profile, double m, double alpha);

// The finishing stock for module mn, or none where the module is outside the table.
std::optional<double> GrindingProtuberance(double mn);
std::optional<double> ShavingProtuberance(double mn);
std::optional<double> StockOf(FinishingStock kind, double mn);

// The protuberance of a pre-machining rack; none where the catalogue has no row for alpha.
struct Protuberance {
  double amount;
  double angle;
  double depth;
};
std::optional<Protuberance> ProtuberanceOf(FinishingStock kind, double m, double alpha);

}  // namespace palvex::RackCatalogue
