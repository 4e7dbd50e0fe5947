// Saved games live in the browser's IndexedDB: the user folders are mounted from it before the
// game starts, and written back after each save (the game has already renamed its files into
// place, so what is stored is always a whole save).
var gorsanSaveFolders = ['/home/web_user/.local/share/gorsan', '/home/web_user/.config/gorsan'];

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  gorsanSaveFolders.forEach(function (folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  });
  addRunDependency('gorsan-saves');
  FS.syncfs(true, function (err) {
    if (err) Module.printErr('[Web] the saved game could not be read from the browser storage: ' + err);
    Module.gorsanSavedAtStart = Module.gorsanSaveFiles();
    removeRunDependency('gorsan-saves');
  });
});

// The files in the save folders (for the page's own checks).
Module.gorsanSaveFiles = function () {
  var files = [];
  gorsanSaveFolders.forEach(function (folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name !== '.' && name !== '..') files.push(folder + '/' + name);
    });
  });
  return files;
};

// One write-back at a time; a save during one runs again once it is done.
var gorsanSync = { running: false, again: false, waiting: [] };
Module.gorsanSaved = function () {
  if (gorsanSync.running) {
    gorsanSync.again = true;
    return;
  }
  gorsanSync.running = true;
  FS.syncfs(false, function (err) {
    gorsanSync.running = false;
    if (err) Module.printErr('[Web] the game could not be saved to the browser storage: ' + err);
    if (gorsanSync.again) {
      gorsanSync.again = false;
      Module.gorsanSaved();
    } else {
      gorsanSync.waiting.splice(0).forEach(function (done) { done(); });
    }
  });
};
// Calls `done` once nothing is left to write back.
Module.gorsanWhenSaved = function (done) {
  if (gorsanSync.running) gorsanSync.waiting.push(done);
  else done();
};
