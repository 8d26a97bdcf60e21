#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"

// The four filter groups of the gene list: which radio button of each group is checked.
namespace hw::gui {

// "Gene type": one of the four types, or a special choice. None is held before the first reset.
enum class TypeChoice {
    None = -1,
    Type0 = 0,
    Type1 = 1,
    Type2 = 2,
    Type3 = 3,
    Unknown = 100,
    All,
    Selected,
    Found,
    Injected,
    Modified,
};

// "Gene sub type": one of eight sub types of the chosen type, or a special choice.
enum class SubtypeChoice {
    None = -1,
    Sub0 = 0,
    Sub1,
    Sub2,
    Sub3,
    Sub4,
    Sub5,
    Sub6,
    Sub7,
    Unknown = 100,
    All,
    Selected,
};

// "Sex dependence": the sex bits of the flags byte (0 none, 1 male, 2 female, 3 both), or all.
enum class SexChoice { None = 0, Male = 1, Female = 2, Both = 3, All = 100 };

// "Active since": a life stage 0 to 6, 7 and above ("unknown"), or all.
enum class StageChoice {
    Embryo = 0,
    Child,
    Puberty,
    Young,
    Adulthood,
    OldAge,
    Senility,
    Unknown = 100,
    All,
};

struct GeneFilter {
    TypeChoice type = TypeChoice::None;
    SubtypeChoice subtype = SubtypeChoice::None;
    SexChoice sex = SexChoice::None;
    StageChoice stage = StageChoice::Embryo;
};

inline bool IsGeneType(TypeChoice choice)
{
    return choice >= TypeChoice::Type0 && choice <= TypeChoice::Type3;
}
inline bool IsSubtype(SubtypeChoice choice)
{
    return choice >= SubtypeChoice::Sub0 && choice <= SubtypeChoice::Sub7;
}
// The flag choices list every gene with that flag and hide the sex and stage groups.
bool ChoosesByFlag(const GeneFilter& filter);

bool PassesGeneFilter(const GeneRecord& gene, GenomeVersion version, const GeneFilter& filter);

} // namespace hw::gui
