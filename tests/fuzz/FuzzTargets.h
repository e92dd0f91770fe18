#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The fuzz targets as plain functions: each reads one input as the module reads that kind of data,
// checks what the reading promises, and stops the process on a broken property. The fuzzer programs
// and the regression test call the same functions.
namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;
    Entry entry;
};

// A level file, read as play reads it and, when it loads, built and played out.
int LevelEntry(const uint8_t* data, size_t size);
// The settings file "game_configuration".
int GameSettingsEntry(const uint8_t* data, size_t size);
// The slot's table, with a few spins drawn on it when it is usable.
int SlotTableEntry(const uint8_t* data, size_t size);
// The scratch cards' table, with a few prizes drawn on it.
int ScratchTableEntry(const uint8_t* data, size_t size);
// One of the reward tables, chosen by the first byte.
int RewardTablesEntry(const uint8_t* data, size_t size);
// The mini-games' settings asset "SDKSetting".
int SdkSettingEntry(const uint8_t* data, size_t size);
// The SDK layer's text table.
int LanguageTableEntry(const uint8_t* data, size_t size);
// One stored record, chosen by the first byte, read from the preference store.
int RecordsEntry(const uint8_t* data, size_t size);
// A template document, compiled and instantiated.
int TemplatesEntry(const uint8_t* data, size_t size);
// A script of the runner, parsed and run against a session that does nothing.
int ScriptEntry(const uint8_t* data, size_t size);

// Every target by the name of its fuzzer program (without "fuzz_") and its folders.
std::span<const Target> Targets();

}  // namespace fuzz
