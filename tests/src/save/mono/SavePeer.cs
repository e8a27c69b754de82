// The mono peer of the save tests: the real binary formatter writes save files from the game's
// record classes and reads the files the game writes, printing the values it finds.
// Built as Assembly-CSharp.exe so that its classes live in the game's library name.
//
//   mono Assembly-CSharp.exe write <dir>               a master list and an inventory file
//   mono Assembly-CSharp.exe master <file>             one line per slot record
//   mono Assembly-CSharp.exe inventory <file>          one line per slot, player and item
//   mono Assembly-CSharp.exe elements <file>           one line per slot, player and element
//   mono Assembly-CSharp.exe writeelements <file> <scene>  a scene elements file
//   mono Assembly-CSharp.exe dump <file>               any section file, field by field
//   mono Assembly-CSharp.exe rewrite <in> <out>        reads a section file and writes it again
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public class saveGameSystem {
    [Serializable]
    public class saveStationInfo {
        public string chapterNumberAndName;
        public float saveStationPositionX, saveStationPositionY, saveStationPositionZ;
        public float saveStationRotationX, saveStationRotationY, saveStationRotationZ;
        public bool usePlayerCameraOrientation;
        public float playerCameraRotationX, playerCameraRotationY, playerCameraRotationZ;
        public float playerCameraPivotRotationX;
        public int saveStationScene;
        public bool isPlayerDriving;
        public string currentVehicleName;
        public int currentVehicleElementScene, currentVehicleElementID;
        public int id, saveNumber;
        public float playTime;
        public DateTime saveDate;
        public bool showSaveSlot, useRaycastToPlacePlayer, isCheckpointSave;
        public int checkpointID, checkpointSceneID;
        public bool savingGameToChangeScene, usedForAutoLoadSave;
    }
}

[Serializable]
public class persistanceInventoryListBySaveSlotInfo {
    public int saveNumber;
    public bool gameSavedOnHomeMenu;
    public List<persistanceInventoryListByPlayerInfo> playerInventoryList = new List<persistanceInventoryListByPlayerInfo>();
}

[Serializable]
public class persistanceInventoryListByPlayerInfo {
    public int playerID;
    public int inventorySlotAmount;
    public bool infiniteSlots;
    public List<persistanceInventoryObjectInfo> inventoryObjectList = new List<persistanceInventoryObjectInfo>();
    public bool useOnlyBlueprintsUnlocked;
    public List<string> blueprintsUnlockedList = new List<string>();
    public bool anyObjectToCraftInTimeActive;
    public List<craftObjectInTimeSimpleInfo> craftObjectInTimeSimpleInfoList = new List<craftObjectInTimeSimpleInfo>();
    public List<string> objectCategoriesToCraftAvailableAtAnyMoment = new List<string>();
    public string lastWeaponCarriedOnHandsName = "";
}

[Serializable]
public class persistanceInventoryObjectInfo {
    public string Name = "New Object";
    public int amount;
    public bool infiniteAmount;
    public string inventoryObjectName;
    public int categoryIndex;
    public int elementIndex;
    public bool isEquipped;
    public int quickAccessSlotIndex = -1;
    public float vendorPrice;
    public float sellPrice;
    public bool infiniteVendorAmountAvailable;
    public bool useMinLevelToBuy;
    public float minLevelToBuy;
    public bool spawnObject;
    public bool useDurability;
    public float durabilityAmount;
    public float maxDurabilityAmount;
    public bool objectIsBroken;
    public bool isWeapon;
    public bool isMeleeWeapon;
    public int projectilesInMagazine = -1;
}

[Serializable]
public class craftObjectInTimeSimpleInfo {
    public string objectName;
    public string objectCategoryName;
    public int amount;
    public float timeToCraftObject;
    public bool objectCreatedOnWorkbench;
    public int workbenchID;
}

[Serializable]
public class persistanceElementsOnSceneBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerElementOnSceneInfo> playerElementsOnSceneList = new List<persistancePlayerElementOnSceneInfo>();
}

[Serializable]
public class persistancePlayerElementOnSceneInfo {
    public int playerID;
    public List<persistanceElementOnSceneInfo> elementOnSceneList = new List<persistanceElementOnSceneInfo>();
}

[Serializable]
public class persistanceElementOnSceneInfo {
    public int elementScene, elementID;
    public bool elementActiveState, savePositionValues;
    public float positionX, positionY, positionZ;
    public bool saveRotationValues;
    public float rotationX, rotationY, rotationZ;
    public int elementPrefabID;
    public bool useElementPrefabID, useStats;
    public List<float> floatValueStatList = new List<float>();
    public List<bool> boolValueStatList = new List<bool>();
}

[Serializable]
public class persistancePlayerMissionsListBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerMissionInfo> playerMissionsList = new List<persistancePlayerMissionInfo>();
}

[Serializable]
public class persistancePlayerMissionInfo {
    public int playerID;
    public List<persistanceMissionInfo> missionsList = new List<persistanceMissionInfo>();
}

[Serializable]
public class persistanceMissionInfo {
    public int missionScene, missionID;
    public bool disableObjectivePanelOnMissionComplete, addObjectiveToPlayerLogSystem, missionComplete,
        missionInProcess, rewardObtained, missionAccepted;
    public string objectiveName, objectiveDescription, objectiveFullDescription, objectiveLocation, objectiveRewards;
    public List<bool> subObjectiveCompleteList = new List<bool>();
}

[Serializable]
public class persistanceStatInfo {
    public float currentValue, extraCurrentValue;
    public bool currentBoolState;
}

[Serializable]
public class persistancePlayerStatInfo {
    public int playerID;
    public List<persistanceStatInfo> statsList = new List<persistanceStatInfo>();
}

[Serializable]
public class persistancePlayerStatsListBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerStatInfo> playerStatsList = new List<persistancePlayerStatInfo>();
}

[Serializable]
public class persistanceSkillInfo {
    public bool skillUnlocked, skillActive, skillComplete;
    public float currentValue;
    public bool currentBoolState;
    public int currentSkillLevel;
}

[Serializable]
public class persistanceCategorySkillInfo {
    public List<persistanceSkillInfo> skillsList = new List<persistanceSkillInfo>();
}

[Serializable]
public class persistancePlayerCategorySkillInfo {
    public int playerID;
    public List<persistanceCategorySkillInfo> categorySkillsList = new List<persistanceCategorySkillInfo>();
}

[Serializable]
public class persistancePlayerSkillsListBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerCategorySkillInfo> playerSkillsList = new List<persistancePlayerCategorySkillInfo>();
}

[Serializable]
public class persistanceAttachmentInfo {
    public bool attachmentEnabled, attachmentActive;
}

[Serializable]
public class persistanceWeaponAttachmentPlaceInfo {
    public bool attachmentPlaceEnabled;
    public List<persistanceAttachmentInfo> attachmentList = new List<persistanceAttachmentInfo>();
}

[Serializable]
public class persistanceWeaponInfo {
    public string Name;
    public int index;
    public bool isWeaponEnabled, isCurrentWeapon;
    public int remainingAmmo;
    public bool weaponUsesAttachment;
    public List<persistanceWeaponAttachmentPlaceInfo> weaponAttachmentPlaceList = new List<persistanceWeaponAttachmentPlaceInfo>();
}

[Serializable]
public class persistanceWeaponListByPlayerInfo {
    public int playerID;
    public List<persistanceWeaponInfo> weaponList = new List<persistanceWeaponInfo>();
}

[Serializable]
public class persistanceWeaponListBySaveSlotInfo {
    public int saveNumber;
    public List<persistanceWeaponListByPlayerInfo> playerWeaponList = new List<persistanceWeaponListByPlayerInfo>();
}

[Serializable]
public class persistanceMeleeInfo {
    public int weaponActiveIndex;
    public bool isCurrentWeapon;
}

[Serializable]
public class persistanceMeleeWeaponInfo {
    public int playerID;
    public List<persistanceMeleeInfo> meleeList = new List<persistanceMeleeInfo>();
}

[Serializable]
public class persistanceMeleeWeaponListBySaveSlotInfo {
    public int saveNumber;
    public List<persistanceMeleeWeaponInfo> meleeWeaponList = new List<persistanceMeleeWeaponInfo>();
}

[Serializable]
public class persistanceOptionsInfo {
    public string optionName;
    public bool currentScrollBarValue;
    public float currentSliderValue;
    public bool currentToggleValue;
    public int currentDropDownValue;
}

[Serializable]
public class persistancePlayerOptionsInfo {
    public int playerID;
    public List<persistanceOptionsInfo> optionsList = new List<persistanceOptionsInfo>();
}

[Serializable]
public class persistancePlayerOptionsListBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerOptionsInfo> playerOptionsList = new List<persistancePlayerOptionsInfo>();
}

public static class Peer {
    static readonly CultureInfo inv = CultureInfo.InvariantCulture;

    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "write") return Write(args[1]);
        if (args.Length >= 2 && args[0] == "master") return Master(args[1]);
        if (args.Length >= 2 && args[0] == "inventory") return Inventory(args[1]);
        if (args.Length >= 2 && args[0] == "elements") return Elements(args[1]);
        if (args.Length >= 3 && args[0] == "writeelements")
            return WriteElements(args[1], int.Parse(args[2], inv));
        if (args.Length >= 2 && args[0] == "missions") return Missions(args[1]);
        if (args.Length >= 2 && args[0] == "writemissions") return WriteMissions(args[1]);
        if (args.Length >= 2 && args[0] == "dump") { Console.Write(Dump(Load(args[1]))); return 0; }
        if (args.Length >= 3 && args[0] == "rewrite") { Save(args[2], Load(args[1])); return 0; }
        Console.Error.WriteLine("usage: write <dir> | master <file> | inventory <file> | elements <file> | writeelements <file> <scene> | missions <file> | writemissions <file>");
        return 2;
    }

    static object Load(string path) {
        using (var file = File.OpenRead(path)) return new BinaryFormatter().Deserialize(file);
    }

    static void Save(string path, object root) {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, root);
    }

    static string S(string s) { return s == null ? "<null>" : s; }

    // Any record graph, field by field in declaration order: "Class{field=value,...}", lists
    // as "[a,b]", floats in their shortest exact form.
    static string Dump(object o) {
        if (o == null) return "<null>";
        if (o is string) return (string)o;
        if (o is float) return F((float)o);
        if (o is bool || o is int) return Convert.ToString(o, inv);
        if (o is System.Collections.IList) {
            var items = new List<string>();
            foreach (var e in (System.Collections.IList)o) items.Add(Dump(e));
            return "[" + string.Join(",", items) + "]";
        }
        var fields = new List<string>();
        foreach (var f in o.GetType().GetFields(System.Reflection.BindingFlags.Public | System.Reflection.BindingFlags.Instance))
            fields.Add(f.Name + "=" + Dump(f.GetValue(o)));
        return o.GetType().Name + "{" + string.Join(",", fields) + "}";
    }
    static string F(float f) { return f.ToString("R", inv); }

    static int Master(string path) {
        var list = (List<saveGameSystem.saveStationInfo>)Load(path);
        foreach (var r in list)
            Console.WriteLine("slot " + r.saveNumber + " chapter " + S(r.chapterNumberAndName) +
                " at " + F(r.saveStationPositionX) + " " + F(r.saveStationPositionY) + " " + F(r.saveStationPositionZ) +
                " yaw " + F(r.saveStationRotationY) + " scene " + r.saveStationScene + " id " + r.id +
                " time " + F(r.playTime) + " date " + r.saveDate.Ticks.ToString(inv) + " kind " + (int)r.saveDate.Kind +
                " shown " + r.showSaveSlot + " checkpoint " + r.isCheckpointSave + " " + r.checkpointID +
                " vehicle " + S(r.currentVehicleName) + " " + r.currentVehicleElementScene + " " + r.currentVehicleElementID);
        return 0;
    }

    static int Inventory(string path) {
        var list = (List<persistanceInventoryListBySaveSlotInfo>)Load(path);
        foreach (var slot in list) {
            Console.WriteLine("slot " + slot.saveNumber + " home " + slot.gameSavedOnHomeMenu);
            foreach (var p in slot.playerInventoryList) {
                Console.WriteLine(" player " + p.playerID + " slots " + p.inventorySlotAmount + " infinite " + p.infiniteSlots +
                    " last " + S(p.lastWeaponCarriedOnHandsName) + " categories " +
                    (p.objectCategoriesToCraftAvailableAtAnyMoment == null ? "<null>" : p.objectCategoriesToCraftAvailableAtAnyMoment.Count.ToString(inv)));
                foreach (var o in p.inventoryObjectList)
                    Console.WriteLine("  " + S(o.Name) + " x" + o.amount + " at " + o.categoryIndex + "/" + o.elementIndex +
                        " equipped " + o.isEquipped + " quick " + o.quickAccessSlotIndex + " weapon " + o.isWeapon +
                        " melee " + o.isMeleeWeapon + " magazine " + o.projectilesInMagazine + " durability " + F(o.durabilityAmount));
            }
        }
        return 0;
    }

    static int Elements(string path) {
        var list = (List<persistanceElementsOnSceneBySaveSlotInfo>)Load(path);
        foreach (var slot in list) {
            Console.WriteLine("slot " + slot.saveNumber);
            foreach (var p in slot.playerElementsOnSceneList) {
                Console.WriteLine(" player " + p.playerID);
                foreach (var e in p.elementOnSceneList) {
                    var floats = new List<string>();
                    foreach (var f in e.floatValueStatList) floats.Add(F(f));
                    var bools = new List<string>();
                    foreach (var b in e.boolValueStatList) bools.Add(b.ToString());
                    Console.WriteLine("  " + e.elementScene + "/" + e.elementID + " present " + e.elementActiveState +
                        " at " + (e.savePositionValues ? "" : "~") + F(e.positionX) + " " + F(e.positionY) + " " + F(e.positionZ) +
                        " turn " + (e.saveRotationValues ? "" : "~") + F(e.rotationY) + " template " + e.elementPrefabID +
                        " " + e.useElementPrefabID + " stats " + e.useStats + " [" + string.Join(",", floats) + "] [" +
                        string.Join(",", bools) + "]");
                }
            }
        }
        return 0;
    }

    static int WriteElements(string path, int scene) {
        var slot = new persistanceElementsOnSceneBySaveSlotInfo { saveNumber = 2 };
        var player = new persistancePlayerElementOnSceneInfo { playerID = 0 };
        var crate = new persistanceElementOnSceneInfo { elementScene = scene, elementID = 1, elementActiveState = true,
            savePositionValues = true, positionX = 4.5f, positionY = 0f, positionZ = -3.25f, useStats = true };
        crate.floatValueStatList.Add(12.5f);
        crate.boolValueStatList.Add(true);
        player.elementOnSceneList.Add(crate);
        player.elementOnSceneList.Add(new persistanceElementOnSceneInfo { elementScene = scene + 9, elementID = 3 });
        slot.playerElementsOnSceneList.Add(player);
        Save(path, new List<persistanceElementsOnSceneBySaveSlotInfo> { slot });
        return 0;
    }

    static int Missions(string path) {
        var list = (List<persistancePlayerMissionsListBySaveSlotInfo>)Load(path);
        foreach (var slot in list) {
            Console.WriteLine("slot " + slot.saveNumber);
            foreach (var p in slot.playerMissionsList) {
                Console.WriteLine(" player " + p.playerID);
                foreach (var m in p.missionsList) {
                    var flags = new List<string>();
                    foreach (var b in m.subObjectiveCompleteList) flags.Add(b.ToString());
                    Console.WriteLine("  " + m.missionScene + "/" + m.missionID + " " + S(m.objectiveName) +
                        " complete " + m.missionComplete + " running " + m.missionInProcess + " reward " + m.rewardObtained +
                        " accepted " + m.missionAccepted + " shown " + m.addObjectiveToPlayerLogSystem +
                        " hide " + m.disableObjectivePanelOnMissionComplete + " [" + string.Join(",", flags) + "] " +
                        S(m.objectiveDescription) + " | " + S(m.objectiveFullDescription) + " | " + S(m.objectiveLocation) +
                        " | " + S(m.objectiveRewards));
                }
            }
        }
        return 0;
    }

    static int WriteMissions(string path) {
        var slot = new persistancePlayerMissionsListBySaveSlotInfo { saveNumber = 1 };
        var player = new persistancePlayerMissionInfo { playerID = 0 };
        var far = new persistanceMissionInfo { missionScene = 4, missionID = 9, objectiveName = "Reach The Tower",
            objectiveDescription = "Climb it", objectiveFullDescription = null, objectiveLocation = "North",
            objectiveRewards = "50 xp", missionInProcess = true, missionAccepted = true, addObjectiveToPlayerLogSystem = true };
        far.subObjectiveCompleteList.Add(true);
        far.subObjectiveCompleteList.Add(false);
        player.missionsList.Add(far);
        player.missionsList.Add(new persistanceMissionInfo { missionScene = 4, missionID = 10, objectiveName = "Old Errand",
            missionComplete = true, rewardObtained = true, missionAccepted = true, addObjectiveToPlayerLogSystem = true,
            subObjectiveCompleteList = null });
        slot.playerMissionsList.Add(player);
        Save(path, new List<persistancePlayerMissionsListBySaveSlotInfo> { slot });
        return 0;
    }

    static int Write(string dir) {
        var slots = new List<saveGameSystem.saveStationInfo>();
        for (int i = 0; i < 3; i++)
            slots.Add(new saveGameSystem.saveStationInfo {
                chapterNumberAndName = i == 1 ? null : "Chapter " + (i + 1),
                saveStationPositionX = 25.5f + i, saveStationPositionY = 0.05f, saveStationPositionZ = -2f,
                saveStationRotationY = 90f, saveStationScene = 0, id = 7,
                saveNumber = i == 2 ? 1 : i, playTime = 61.25f * (i + 1),
                saveDate = new DateTime(2026, 3, 5 + i, 9, 7, 0, DateTimeKind.Local),
                showSaveSlot = true, useRaycastToPlacePlayer = true,
                currentVehicleName = null, currentVehicleElementScene = -1, currentVehicleElementID = -1 });
        Save(Path.Combine(dir, "Save State 3-01.txt"), slots);

        var inventory = new List<persistanceInventoryListBySaveSlotInfo>();
        var slot = new persistanceInventoryListBySaveSlotInfo { saveNumber = 1 };
        var player = new persistanceInventoryListByPlayerInfo { playerID = 0, inventorySlotAmount = 8,
            lastWeaponCarriedOnHandsName = "Pistol", objectCategoriesToCraftAvailableAtAnyMoment = null };
        player.inventoryObjectList.Add(new persistanceInventoryObjectInfo { Name = "Medkit", inventoryObjectName = "Medkit",
            amount = 3, categoryIndex = 0, elementIndex = 1, quickAccessSlotIndex = 2 });
        player.inventoryObjectList.Add(new persistanceInventoryObjectInfo { Name = "Pistol", inventoryObjectName = "Pistol",
            amount = 1, categoryIndex = 2, elementIndex = 0, isEquipped = true, isWeapon = true, projectilesInMagazine = 9,
            useDurability = true, durabilityAmount = 42.5f, maxDurabilityAmount = 100f });
        slot.playerInventoryList.Add(player);
        inventory.Add(slot);
        Save(Path.Combine(dir, "Player Inventory 3-01.txt"), inventory);
        return 0;
    }
}
