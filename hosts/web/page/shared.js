// The page's elements and the state its parts share.
const app = document.getElementById('app');
const stage = document.getElementById('stage');
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const status = document.getElementById('status');
const statusText = document.getElementById('status-text');
const againButton = document.getElementById('again-button');
const screenText = document.getElementById('screen-text');
const keyboard = document.getElementById('keyboard');
const help = document.getElementById('help');
const helpButton = document.getElementById('help-button');
const keyboardButton = document.getElementById('keyboard-button');
const muteButton = document.getElementById('mute-button');
const fullscreenButton = document.getElementById('fullscreen-button');
const updateButton = document.getElementById('update-button');

let keyWaker = null;
let game = null;         // the running instance's Module, once it is ready
let generation = 0;      // which instance is the page's: older ones are left asleep
let newBuild = false;    // a new build's worker has taken the page over
// The first picture is the game's own 320x200 pixels, scaled by the browser, as that is
// the quickest to show; from the next display frame on the canvas has the device pixels
// it is shown at and the picture is scaled sharp.
let fullSize = false;
let sideDue = false;  // the column beside the picture: laid out after the first picture
let pictureShown = null;  // once the browser has shown the first picture
let pictureOnScreen = false;  // the browser has shown it
const firstPicture = new Promise((resolve) => { pictureShown = resolve; });
