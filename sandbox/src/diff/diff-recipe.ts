import type { FileChangeStatus } from '@vantor/contract';
import type { SampleName } from './code-samples';

/** Where a file's text comes from: a code sample, or one of the generated kinds. */
export type DiffSource = SampleName | 'fixtures' | 'lockfile' | 'binary';

/** Everything needed to rebuild one file's diff, byte for byte. */
export interface DiffRecipe {
  source: DiffSource;
  status: FileChangeStatus;
  seed: string;
  /** Lines of the generated kinds; ignored for code samples. */
  size: number;
}
