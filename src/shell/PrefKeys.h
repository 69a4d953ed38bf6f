#pragma once
#include <array>
#include <string_view>

namespace wd {

// Every key of the preference store, defined once. Scenes hand choices to later
// scenes (and to later runs) only through these keys and the make-up files
// (MakeUpFiles); code elsewhere names a key through this class, never by its text.
//
// Value forms: an item index is the zero-based position of the chosen item in its
// catalogue list (absent: the default item); a flag is 1 or 0; an unlock list is
// the text UnlockList reads and writes.
class PrefKeys {
 public:
  // Start, rating and sound.
  static constexpr std::string_view kAppStartedNumber = "appStartedNumber";  // int, starts since the last rate prompt
  static constexpr std::string_view kAlreadyRated = "alreadyRated";          // flag
  static constexpr std::string_view kSoundOn = "SoundOn";                    // flag, absent: sound on
  static constexpr std::string_view kMusicOn = "MusicOn";                    // flag, read only when SoundOn exists

  // Chosen characters (item indices); no reset deletes them.
  static constexpr std::string_view kSelectedGirl = "SelectedGirl";
  static constexpr std::string_view kSelectedGroom = "SelectedGroom";

  // Bride choices, item indices into the bride catalogue's list named after each.
  static constexpr std::string_view kBrideDress = "BrideDress";          // dresses
  static constexpr std::string_view kBrideShoes = "BrideShoes";          // shoes
  static constexpr std::string_view kBrideNecklace = "BrideNecklace";    // necklaces
  static constexpr std::string_view kBrideEarrings = "BrideEarrings";    // earrings
  static constexpr std::string_view kBrideBracelet = "BrideBracelet";    // bracelets
  static constexpr std::string_view kBrideHair = "BrideHair";            // hairs
  static constexpr std::string_view kBrideTiara = "BrideTiara";          // tiaras
  static constexpr std::string_view kBrideBouquet = "BrideBouquet";      // bouquets
  static constexpr std::string_view kBrideVeil = "BrideVeil";            // veils

  // Groom choices, item indices into the groom catalogue's lists.
  static constexpr std::string_view kGroomJacket = "GroomJacket";    // jackets
  static constexpr std::string_view kGroomPants = "GroomPants";      // pants
  static constexpr std::string_view kGroomShirt = "GroomShirt";      // shirts
  static constexpr std::string_view kGroomTie = "GroomTie";          // ties
  static constexpr std::string_view kGroomBowTie = "GroomBowTie";    // bowties
  static constexpr std::string_view kGroomFlower = "GroomFlower";    // flowers
  static constexpr std::string_view kGroomShoes = "GroomShoes";      // shoes

  // Cake choices, item indices into the cake catalogue's lists. "CakeBase" survives
  // every reset: a new wedding keeps the previous base.
  static constexpr std::string_view kCakeLayer = "CakeLayer";            // cakeLayers (all three tiers)
  static constexpr std::string_view kCakeToppings = "CakeToppings";      // cakeToppings
  static constexpr std::string_view kCakeFlowers = "CakeFlowers";        // cakeFlowers
  static constexpr std::string_view kCakeRibbon = "CakeRibbon";          // cakeRibbons
  static constexpr std::string_view kCakeRings = "CakeRings";            // cakeRings
  static constexpr std::string_view kCakeBase = "CakeBase";              // cakeBases
  static constexpr std::string_view kCakeDecoration = "CakeDecoration";  // cakeDecorations
  static constexpr std::string_view kCakeFigures = "CakeFigures";        // cakeFigures

  // Unlock lists of the bride catalogue.
  static constexpr std::string_view kGirlDressesUnlocked = "GirlDressesUnlocked";      // dresses
  static constexpr std::string_view kGirlBraceletsUnlocked = "GirlBraceletsUnlocked";  // bracelets
  static constexpr std::string_view kGirlEarringsUnlocked = "GirlEarringsUnlocked";    // earrings
  static constexpr std::string_view kGirlShoesUnlocked = "GirlShoesUnlocked";          // shoes
  static constexpr std::string_view kGirlTiarasUnlocked = "GirlTiarasUnlocked";        // tiaras
  static constexpr std::string_view kGirlBouquetsUnlocked = "GirlBouquetsUnlocked";    // bouquets
  static constexpr std::string_view kGirlHairsUnlocked = "GirlHairsUnlocked";          // hairs
  static constexpr std::string_view kGirlNecklacesUnlocked = "GirlNecklacesUnlocked";  // necklaces
  static constexpr std::string_view kGirlVeilsUnlocked = "GirlVeilsUnlocked";          // veils

  // Unlock lists of the groom catalogue.
  static constexpr std::string_view kGroomJacketsUnlocked = "GroomJacketsUnlocked";  // jackets
  static constexpr std::string_view kGroomPantsUnlocked = "GroomPantsUnlocked";      // pants
  static constexpr std::string_view kGroomShirtsUnlocked = "GroomShirtsUnlocked";    // shirts
  static constexpr std::string_view kGroomTiesUnlocked = "GroomTiesUnlocked";        // ties
  static constexpr std::string_view kGroomFlowersUnlocked = "GroomFlowersUnlocked";  // flowers
  static constexpr std::string_view kGroomShoesUnlocked = "GroomShoesUnlocked";      // shoes
  static constexpr std::string_view kGroomBowtiesUnlocked = "GroomBowtiesUnlocked";  // bowties

  // Unlock lists of the cake catalogue.
  static constexpr std::string_view kUnlockedLayers = "UnlockedLayers";            // cakeLayers
  static constexpr std::string_view kUnlockedBases = "UnlockedBases";              // cakeBases
  static constexpr std::string_view kUnlockedDecorations = "UnlockedDecorations";  // cakeDecorations
  static constexpr std::string_view kUnlockedRings = "UnlockedRings";              // cakeRings
  static constexpr std::string_view kUnlockedFigures = "UnlockedFigures";          // cakeFigures
  static constexpr std::string_view kUnlockedFlowers = "UnlockedFlowers";          // cakeFlowers
  static constexpr std::string_view kUnlockedRibbons = "UnlockedRibbons";          // cakeRibbons
  static constexpr std::string_view kUnlockedToppings = "UnlockedToppings";        // cakeToppings

  // Groups, as the resets and the catalogues go over them.
  static constexpr std::array kBrideChoices = {kBrideDress,    kBrideShoes, kBrideNecklace,
                                               kBrideEarrings, kBrideBracelet, kBrideHair,
                                               kBrideTiara,    kBrideBouquet,  kBrideVeil};
  static constexpr std::array kGroomChoices = {kGroomJacket, kGroomPants,  kGroomShirt, kGroomTie,
                                               kGroomBowTie, kGroomFlower, kGroomShoes};
  static constexpr std::array kCakeChoices = {kCakeLayer, kCakeToppings, kCakeFlowers,    kCakeRibbon,
                                              kCakeRings, kCakeBase,     kCakeDecoration, kCakeFigures};
  // The cake choices a new wedding forgets: all but "CakeBase".
  static constexpr std::array kCakeChoicesButBase = {kCakeLayer, kCakeToppings,   kCakeFlowers, kCakeRibbon,
                                                     kCakeRings, kCakeDecoration, kCakeFigures};
  static constexpr std::array kBrideUnlockLists = {kGirlDressesUnlocked,  kGirlBraceletsUnlocked,
                                                   kGirlEarringsUnlocked, kGirlShoesUnlocked,
                                                   kGirlTiarasUnlocked,   kGirlBouquetsUnlocked,
                                                   kGirlHairsUnlocked,    kGirlNecklacesUnlocked,
                                                   kGirlVeilsUnlocked};
  static constexpr std::array kGroomUnlockLists = {kGroomJacketsUnlocked, kGroomPantsUnlocked,
                                                   kGroomShirtsUnlocked,  kGroomTiesUnlocked,
                                                   kGroomFlowersUnlocked, kGroomShoesUnlocked,
                                                   kGroomBowtiesUnlocked};
  static constexpr std::array kCakeUnlockLists = {kUnlockedLayers,  kUnlockedBases,   kUnlockedDecorations,
                                                  kUnlockedRings,   kUnlockedFigures, kUnlockedFlowers,
                                                  kUnlockedRibbons, kUnlockedToppings};
};

}  // namespace wd
