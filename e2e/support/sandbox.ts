import type { APIRequestContext, Page } from '@playwright/test';

/** The sandbox's seeded account, as sandbox/README.md documents it. */
export const seededUser = {
  email: 'mara.quill@brindlecove.dev',
  password: 'tarnhold-sandbox',
  name: 'Mara Quill',
};

/** Puts the sandbox back to its seeded world with no faults. */
export async function resetSandbox(request: APIRequestContext): Promise<void> {
  const response = await request.post('/__sandbox/reset');
  if (!response.ok()) throw new Error(`The sandbox refused the reset: ${response.status()}`);
}

export async function setFaults(
  request: APIRequestContext,
  faults: Record<string, number | boolean>,
): Promise<void> {
  const response = await request.post('/__sandbox/faults', { data: faults });
  if (!response.ok()) throw new Error(`The sandbox refused the faults: ${response.status()}`);
}

/** Signs in on the sign-in screen the page shows. */
export async function signInWithPassword(page: Page, password = seededUser.password) {
  await page.getByLabel('Email', { exact: true }).fill(seededUser.email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in' }).click();
}

/** The session the client keeps in local storage, or null. */
export function storedSession(page: Page) {
  return page.evaluate(() => {
    const text = localStorage.getItem('vantor.tarnhold.auth');
    return text === null
      ? null
      : (JSON.parse(text) as { state: { accessToken: string | null; refreshToken: string | null } })
          .state;
  });
}
