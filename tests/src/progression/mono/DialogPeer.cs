// The mono peer of the dialog save tests: the real binary formatter reads the dialog contents
// file the game writes, printing the values it finds, and writes one from the same record
// classes. Built as Assembly-CSharp.exe so that its classes live in the game's library name.
//
//   mono Assembly-CSharp.exe dump <file>     one line per slot, player and content
//   mono Assembly-CSharp.exe write <file>    slot 7, player 0: content 0 of scene 4 at 2
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class persistanceDialogContentInfo {
    public int dialogContentID;
    public int dialogContentScene;
    public int currentDialogIndex;
}

[Serializable]
public class persistancePlayerDialogContentInfo {
    public int playerID;
    public List<persistanceDialogContentInfo> dialogContentList = new List<persistanceDialogContentInfo>();
}

[Serializable]
public class persistanceDialogContentListBySaveSlotInfo {
    public int saveNumber;
    public List<persistancePlayerDialogContentInfo> playerDialogContentList = new List<persistancePlayerDialogContentInfo>();
}

public static class Peer {
    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "dump") {
            List<persistanceDialogContentListBySaveSlotInfo> slots;
            using (var file = File.OpenRead(args[1]))
                slots = (List<persistanceDialogContentListBySaveSlotInfo>)new BinaryFormatter().Deserialize(file);
            foreach (var slot in slots) {
                Console.WriteLine("slot " + slot.saveNumber);
                foreach (var player in slot.playerDialogContentList) {
                    Console.WriteLine(" player " + player.playerID);
                    foreach (var c in player.dialogContentList)
                        Console.WriteLine("  content " + c.dialogContentID + " scene " + c.dialogContentScene +
                                          " index " + c.currentDialogIndex);
                }
            }
            return 0;
        }
        if (args.Length >= 2 && args[0] == "write") {
            var content = new persistanceDialogContentInfo { dialogContentID = 0, dialogContentScene = 4, currentDialogIndex = 2 };
            var player = new persistancePlayerDialogContentInfo { playerID = 0 };
            player.dialogContentList.Add(content);
            var slot = new persistanceDialogContentListBySaveSlotInfo { saveNumber = 7 };
            slot.playerDialogContentList.Add(player);
            var slots = new List<persistanceDialogContentListBySaveSlotInfo> { slot };
            using (var file = File.Create(args[1])) new BinaryFormatter().Serialize(file, slots);
            return 0;
        }
        Console.Error.WriteLine("usage: dump <file> | write <file>");
        return 2;
    }
}
