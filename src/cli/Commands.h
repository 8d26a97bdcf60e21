#pragma once

#include "cli/Command.h"

#include <span>

// The subcommands of helixwright-cli, each defined in its own file.
namespace hw::cli {

const Command& ListCommand();
const Command& CheckCommand();
const Command& CopyCommand();
const Command& NamesCommand();
const Command& InfoCommand();
const Command& DiffCommand();
const Command& ExportCommand();
const Command& ImportCommand();
const Command& SearchCommand();
const Command& InjectCommand();
const Command& DumpCommand();
const Command& BuildCommand();
const Command& SampleCommand();
const Command& OrgansCommand();
const Command& ChemicalsCommand();
const Command& ParentsCommand();
const Command& PatchCommand();
const Command& FamilyCommand();
const Command& RenderCommand();
const Command& ExtractCommand();
const Command& ReplaceCommand();
const Command& EggInfoCommand();
const Command& EggCommand();
const Command& SetCommand();
const Command& NotesCommand();
const Command& RepairCommand();

// All of them, in the order the help lists them.
std::span<const Command* const> AllCommands();

} // namespace hw::cli
