import { describe, expect, it } from 'vitest';
import type { Environment, Project } from '@vantor/contract';
import { environmentChoices } from './environment-choices';

const project = (id: string, name: string) => ({ id, name }) as Project;
const environment = (id: string, name: string, project_id: string) =>
  ({ id, name, project_id }) as Environment;

describe('environmentChoices', () => {
  it('names the project only where an environment name repeats', () => {
    expect(
      environmentChoices(
        [
          environment('e1', 'Staging', 'p1'),
          environment('e2', 'Staging', 'p2'),
          environment('e3', 'qa', 'p1'),
          environment('e4', 'Staging', 'p9'),
        ],
        [project('p1', 'orbisco'), project('p2', 'ledger')],
      ),
    ).toEqual([
      { value: 'e1', label: 'Staging · orbisco' },
      { value: 'e2', label: 'Staging · ledger' },
      { value: 'e3', label: 'qa' },
      { value: 'e4', label: 'Staging · another project' },
    ]);
  });
});
