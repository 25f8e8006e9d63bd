// Function bodies run inside the page, the same text in both engines: WebKit gets them through
// WebDriver, Chromium through the DevTools protocol. Each ends with `return`.

/** The mark the sign-in screen leaves once it has first been painted. */
const SIGN_IN_MARK = 'sign-in-painted';

/** Rows of the pull request list as the list screen draws them. */
export const LIST_ROW_SELECTOR = 'section[aria-label="Pull requests"] a[href^="/pull-requests/"]';

export interface StartUpMarks {
  /** Wall-clock times (ms since the epoch), or null while the page has not got there. */
  signInPainted: number | null;
  firstContentfulPaint: number | null;
}

/**
 * The page's own times of its first paint and of the sign-in screen's, moved onto the
 * machine's wall clock: the page's time origin is corrected by how far its clock reads from
 * Date.now() at this moment.
 */
export const readStartUpMarks = `
  const skew = Date.now() - (performance.timeOrigin + performance.now());
  const at = (entry) => (entry ? performance.timeOrigin + entry.startTime + skew : null);
  return {
    signInPainted: at(performance.getEntriesByName('${SIGN_IN_MARK}', 'mark')[0]),
    firstContentfulPaint: at(performance.getEntriesByName('first-contentful-paint')[0]),
  };`;

/** Fills in the sign-in form and submits it, as typing and pressing the button would. */
export function signIn(email: string, password: string): string {
  return `
    const fill = (id, value) => {
      const input = document.getElementById(id);
      if (!input) throw new Error('the sign-in form has no #' + id);
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    };
    fill('login-email', ${JSON.stringify(email)});
    fill('login-password', ${JSON.stringify(password)});
    document.getElementById('login-email').form.requestSubmit();
    return null;`;
}

/** Moves the client's router to a path the way Back and Forward do, without reloading. */
export function openRoute(path: string): string {
  return `
    history.pushState(null, '', ${JSON.stringify(path)});
    dispatchEvent(new PopStateEvent('popstate'));
    return null;`;
}

export interface ScreenState {
  path: string;
  /** The text of the first heading, '' when there is none. */
  heading: string;
  /** Rows of the pull request list on screen. */
  listRows: number;
  /** The start of the page's text, for saying what is on screen. */
  text: string;
}

export const readScreenState = `
  return {
    path: location.pathname,
    heading: document.querySelector('h1')?.textContent?.trim() ?? '',
    listRows: document.querySelectorAll(${JSON.stringify(LIST_ROW_SELECTOR)}).length,
    text: document.body.innerText.slice(0, 80).replace(/\\s+/g, ' ').trim(),
  };`;

export interface LogState {
  path: string;
  /** The count in the log's status line ("N lines shown"), null while there is none. */
  linesShown: number | null;
  /** Rows of the log drawn in the page (the list builds only those in view). */
  rowsDrawn: number;
  /** The status line says the log is streaming. */
  streaming: boolean;
  /** The log's Follow button is pressed. */
  following: boolean;
}

/** Where the deployment screen's full log is. */
const LOG_SELECTOR = '[role="log"][aria-label="Deployment logs"]';

export const readLogState = `
  const log = document.querySelector(${JSON.stringify(LOG_SELECTOR)});
  const status = [...document.querySelectorAll('p')]
    .map((p) => p.textContent ?? '')
    .find((text) => /^[\\d,]+ lines? shown/.test(text));
  const follow = [...document.querySelectorAll('button')].find(
    (button) => button.textContent.trim() === 'Follow',
  );
  return {
    path: location.pathname,
    // The count is written with thousands separators.
    linesShown: status ? Number(/^([\\d,]+)/.exec(status)[1].replaceAll(',', '')) : null,
    rowsDrawn: log ? log.querySelectorAll('[data-index]').length : 0,
    streaming: Boolean(status && status.endsWith('· streaming')),
    following: follow?.getAttribute('aria-pressed') === 'true',
  };`;

/** Brings the deployment screen's full log into the middle of the view, as a reader would. */
export const showLog = `
  document.querySelector(${JSON.stringify(LOG_SELECTOR)})?.scrollIntoView({ block: 'center' });
  return null;`;
